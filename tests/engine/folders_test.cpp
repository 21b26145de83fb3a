/*
 * Tests where UserDocumentsFolder makes the folder for saved games and how it fails. Each test
 * builds an environment over a temporary folder, so the machine's own variables play no part, then
 * checks the path, its permissions or the error.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/folders.h"
#include "support/folders.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;

// Only these two variables are set.
Environment With(const std::string& home, const char* dataHome) {
  // Only the pointer to dataHome is kept, so its string must outlive the environment.
  return [home, dataHome](const char* name) {
    return std::string_view(name) == "HOME" ? home.c_str() : dataHome;
  };
}

TEST(UserDocumentsFolder, IsInAnAbsoluteDataHomeAndElseInTheHomeFolder) {
  const support::TemporaryFolder temporary;
  const std::string home = temporary.Path() / "home";
  const std::string dataHome = temporary.Path() / "data";
  const fs::path usual = temporary.Path() / "home/.local/share/orvinal";
  const struct {
    const char* dataHome;
    fs::path folder;
  } cases[] = {
      {nullptr, usual},
      {"", usual},
      {"relative/data", usual},
      {dataHome.c_str(), temporary.Path() / "data/orvinal"},
  };
  // The home folder does not exist at first, so missing parents must be made too; the second and
  // third cases find the folder already there.
  for (const auto& [value, folder] : cases) {
    EXPECT_EQ(UserDocumentsFolder("orvinal", With(home, value)), folder) << value;
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << value;
  }
}

TEST(UserDocumentsFolder, IsAStartErrorWhereNoFolderCanBeMade) {
  const support::TemporaryFolder temporary;
  const std::string file = temporary.Path() / "file";
  // The stream closes with this statement, leaving a plain file where a parent folder is needed.
  std::ofstream(file) << "not a folder";
  EXPECT_THROW(
      {
        try {
          UserDocumentsFolder("orvinal", With(temporary.Path(), file.c_str()));
        } catch (const StartError& error) {
          EXPECT_THAT(error.what(), HasSubstr("cannot make a folder for saved games"));
          throw;
        }
      },
      StartError);
}

}  // namespace
}  // namespace engine
