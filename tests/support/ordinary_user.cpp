/*
 * Lets a test run without root's power to pass over file permissions, by forking a child that
 * becomes nobody and reports back through its exit status.
 */
#include "support/ordinary_user.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace support {

namespace fs = std::filesystem;

SharedFile::SharedFile(const std::string& name, const std::string& content)
    : path_(folder_.Path() / name) {
  fs::permissions(folder_.Path(), fs::perms::all | fs::perms::sticky_bit);
  std::ofstream(path_) << content;
  fs::permissions(path_, fs::perms::all);
}

bool BecomeNobody(const fs::path& folder) {
  const passwd* const nobody = getpwnam("nobody");
  if (!nobody) return false;
  bool given = chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid) == 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    given = given && lchown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid) == 0;
  }
  // The user goes last: once it is no longer root, the process may not change its groups.
  return given && setgroups(0, nullptr) == 0 && setgid(nobody->pw_gid) == 0 &&
         setuid(nobody->pw_uid) == 0;
}

void AsOrdinaryUser(const fs::path& folder, const std::function<void()>& run) {
  if (geteuid() != 0) return run();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const bool became = BecomeNobody(folder);
    EXPECT_TRUE(became) << "cannot become nobody";
    if (became) run();
    // The child must not return, or it would go on with the remaining tests and remove the
    // parent's temporary folders. Its failures reach the parent only as this status.
    _exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "as nobody";
}

}  // namespace support
