#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <iterator>

#include "engine_fixture.h"

namespace engine {
namespace {

// While it lives, no file grows beyond a few bytes.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &saved_);
    const rlimit tiny{4, saved_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit saved_{};
  void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

using Files = EngineTest;

TEST_F(Files, AreWrittenReadAndRenamedInAFolderMadeOnDemand) {
  Documents documents(folder.Path() / "not" / "yet");
  EXPECT_EQ(documents.Read("save"), std::nullopt);
  const std::string content = std::string(20'000, '\0') + "end";
  documents.Replace("save", content);
  documents.Rename("save", "kept");
  documents.Replace("save", "");
  EXPECT_EQ(documents.Read("kept"), content);
  EXPECT_EQ(documents.Read("save"), "");
}

TEST_F(Files, AFailedWriteIsReportedAndLeavesTheOldContentAlone) {
  engine.documents.Replace("save", "old content");
  EXPECT_THROW((FullDisk(), engine.documents.Replace("save", "new content")), FileError);
  EXPECT_EQ(engine.documents.Read("save"), "old content");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(Files, ThatCannotBeReadAreNotTakenForMissing) {
  std::filesystem::create_directory(folder.Path() / "save");
  EXPECT_THROW(engine.documents.Read("save"), FileError);
  EXPECT_THROW(engine.documents.Rename("absent", "other"), FileError);
  EXPECT_THROW(engine.documents.Replace("../outside", ""), FileError);
}

}  // namespace
}  // namespace engine
