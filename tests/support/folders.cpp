#include "support/folders.h"

namespace support {

std::filesystem::path AssetFolder() { return ORVINAL_ASSETS; }

}  // namespace support
