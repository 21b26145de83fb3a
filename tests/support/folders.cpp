/*
 * Helpers with which tests read files, list folders and leave a dead socket behind.
 */
#include "support/folders.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/documents.h"

namespace support {

std::filesystem::path AssetFolder() { return ORVINAL_ASSETS; }

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::string content;
  std::array<char, BUFSIZ> block{};
  // The size is checked before each block, so the content can pass the limit by less than one
  // block. The last read usually falls short, and gcount tells how much it did bring.
  while (stream && content.size() <= engine::kLargestFile) {
    stream.read(block.data(), block.size());
    content.append(block.data(), static_cast<std::size_t>(stream.gcount()));
  }
  return content;
}

void MakeSocket(const std::filesystem::path& path) {
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  // Strictly less, which leaves room for the zero that strcpy adds.
  ASSERT_LT(path.string().size(), sizeof address.sun_path) << path;
  std::strcpy(address.sun_path, path.c_str());
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(socket, 0);
  EXPECT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
  // Closing does not remove the path, so the socket stays in the folder.
  close(socket);
}

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

}  // namespace support
