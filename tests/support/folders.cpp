#include "support/folders.h"

#include <fstream>
#include <iterator>

namespace support {

std::filesystem::path AssetFolder() { return ORVINAL_ASSETS; }

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace support
