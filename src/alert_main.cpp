/*
 * Hands the command line to RunAlertProgram and returns its exit status.
 */
#include "engine/alert_program.h"

int main(int argc, char** argv) { return engine::RunAlertProgram(argc, argv); }
