/*
 * Checks how documents are read, replaced, locked and tidied up in a real folder, also when writes
 * fail, links stand in the way or another process holds the file. A replacement goes through a
 * temporary file named after the document and the writer's process number, and several tests put
 * something of their own under that name. Where a test forks, the child plays another run of the
 * game. It has to end by `_exit` or a signal, or it would go on to run the remaining tests as
 * well.
 */
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine_fixture.h"
#include "support/file_size_limit.h"
#include "support/ordinary_user.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using support::NamesIn;
using testing::UnorderedElementsAreArray;

// The number of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  // Waiting clears the child from the process table; until then its number would still count as
  // taken.
  waitpid(child, nullptr, 0);
  return child;
}

using Files = EngineTest;

TEST_F(Files, AreWrittenReadAndRenamedInAFolderMadeOnDemand) {
  Documents documents(folder.Path() / "not" / "yet");
  EXPECT_EQ(documents.Read("save"), std::nullopt);
  // The zeros show that the content does not end at the first null byte.
  const std::string content = std::string(20'000, '\0') + "end";
  documents.Replace("save", content);
  EXPECT_EQ(documents.SetAside("save", ".kept"), folder.Path() / "not" / "yet" / "save.kept");
  documents.Replace("save", "");
  EXPECT_EQ(documents.Read("save.kept"), content);
  // An empty document reads as an empty text, which differs from the `nullopt` of a missing one.
  EXPECT_EQ(documents.Read("save"), "");
}

TEST_F(Files, AFailedWriteIsReportedAndLeavesTheOldContentAlone) {
  engine.documents.Replace("save", "old content");
  // The comma keeps the temporary limit alive until the whole expression ends, so it covers
  // `Replace` and is lifted before the content is read again.
  EXPECT_THROW((support::FileSizeLimit(), engine.documents.Replace("save", "new content")),
               FileError);
  EXPECT_EQ(engine.documents.Read("save"), "old content");
  // A single entry means that the failed write left no temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(Files, ThatCannotBeReadAreNotTakenForMissing) {
  std::filesystem::create_directory(folder.Path() / "save");
  EXPECT_THROW(engine.documents.Read("save"), UnfitFile);
  fs::create_symlink("loop", folder.Path() / "loop");
  try {
    // A link to itself says nothing about the content behind it, so this must be a plain
    // `FileError`, while the folder above is an `UnfitFile`.
    engine.documents.Read("loop");
    ADD_FAILURE() << "a link that loops was read";
  } catch (const UnfitFile&) {
    ADD_FAILURE() << "a file that could not be read was judged";
  } catch (const FileError& error) {
    EXPECT_EQ(error.Reason(), "too many links");
  }
  EXPECT_THROW(engine.documents.SetAside("absent", ".other"), FileError);
  EXPECT_THROW(engine.documents.Replace("../outside", ""), FileError);
}

TEST_F(Files, AreReadOnlyIfNoLargerThanAGameWrites) {
  const fs::path file = folder.Path() / "save";
  std::ofstream(file).close();
  // Resizing extends the empty file with zeros, so the test need not write them. The limit itself
  // is still allowed; one byte more is not.
  fs::resize_file(file, kLargestFile);
  EXPECT_EQ(engine.documents.Read("save")->size(), kLargestFile);

  fs::resize_file(file, kLargestFile + 1);
  EXPECT_THROW(engine.documents.Read("save"), FileError);
}

TEST_F(Files, ThatAreLinksAreReplacedWhereTheyPointAndTheLinksStay) {
  fs::create_directory(folder.Path() / "real");
  struct Link {
    const char* name;
    fs::path pointsTo;
    const char* endsAt;
  };
  // The order matters: "chained" points to "relative", which the first round creates. The target
  // of "dangling" does not exist until `Replace` makes it.
  for (const Link& link :
       {Link{"relative", "real/target", "target"},
        Link{"absolute", folder.Path() / "real" / "target", "target"},
        Link{"chained", "relative", "target"}, Link{"dangling", "real/new", "new"}}) {
    SCOPED_TRACE(link.name);
    fs::create_symlink(link.pointsTo, folder.Path() / link.name);
    // The link's name serves as content, so what an earlier round left in the shared target cannot
    // pass for this one's.
    engine.documents.Replace(link.name, link.name);
    EXPECT_TRUE(fs::is_symlink(folder.Path() / link.name));
    EXPECT_EQ(support::ReadFile(folder.Path() / "real" / link.endsAt), link.name);
    EXPECT_EQ(engine.documents.Read(link.name), link.name);
    // As a picture is written wherever it is asked for.
    ReplaceFile(folder.Path() / link.name, "again");
    EXPECT_TRUE(fs::is_symlink(folder.Path() / link.name));
    EXPECT_EQ(support::ReadFile(folder.Path() / "real" / link.endsAt), "again");
  }
  // Nothing but the two targets may be there, so no temporary file has stayed beside them.
  EXPECT_THAT(NamesIn(folder.Path() / "real"), UnorderedElementsAreArray({"target", "new"}));
}

TEST_F(Files, KeepThePermissionsOfTheFileThatTheyReplace) {
  const fs::path file = folder.Path() / "save";
  // The mask can only be read by setting another, so it is put back at once.
  const mode_t mask = umask(0);
  umask(mask);
  engine.documents.Replace("save", "new");
  // With a mask of 022, for example, a new file gets 0666 & ~022 = 0644.
  EXPECT_EQ(static_cast<mode_t>(fs::status(file).permissions()), 0666 & ~mask);
  // The second set is 0447, which differs from what a new file would get, so it has to be carried
  // over from the old one.
  for (const auto kept : {fs::perms::owner_read | fs::perms::owner_write,
                          fs::perms::owner_read | fs::perms::group_read | fs::perms::others_all}) {
    fs::permissions(file, kept);
    engine.documents.Replace("save", "again");
    EXPECT_EQ(fs::status(file).permissions(), kept);
  }
}

TEST_F(Files, AreNeverWrittenThroughWhatLiesInTheWayOfTheirTemporaryFile) {
  const fs::path victim = folder.Path() / "victim";
  const fs::path temporary = folder.Path() / fmt::format("save.{}.tmp", getpid());
  std::ofstream(victim) << "victim";
  // The link has the very name that this process uses for its temporary file. Opening it as it
  // stands would put "saved" into the victim.
  fs::create_symlink(victim, temporary);
  engine.documents.Replace("save", "saved");
  EXPECT_EQ(support::ReadFile(victim), "victim");
  EXPECT_EQ(fs::symlink_status(folder.Path() / "save").type(), fs::file_type::regular);
  EXPECT_EQ(support::ReadFile(folder.Path() / "save"), "saved");

  // What cannot be cleared away is not opened either.
  fs::create_directory(temporary);
  EXPECT_THROW(engine.documents.Replace("save", "lost"), FileError);
  EXPECT_TRUE(fs::is_directory(temporary));
  EXPECT_EQ(support::ReadFile(folder.Path() / "save"), "saved");
}

TEST_F(Files, AreNeverWrittenThroughALinkThatCannotBeClearedAway) {
  if (geteuid() != 0) GTEST_SKIP() << "It takes a link of another user's.";
  const support::SharedFile victim("victim", "victim");

  int go[2];
  ASSERT_EQ(pipe(go), 0);
  const pid_t child = fork();
  if (child == 0) {
    char byte = 0;
    // The link's name contains the child's number, which the parent knows only after the fork. So
    // the child waits for a byte, and only then gives up its rights.
    const bool ready = read(go[0], &byte, 1) == 1 && support::BecomeNobody(folder.Path());
    try {
      Documents(victim.Folder()).Replace("save", "saved");
    } catch (const FileError&) {
      // The refusal counts only if the child was ready, so a failed preparation cannot pass for
      // success.
      _exit(ready ? 0 : 1);
    }
    _exit(1);
  }
  fs::create_symlink(victim.Path(), victim.Folder() / fmt::format("save.{}.tmp", child));
  // This must follow the making of the link, or the child could write before anything is in its
  // way.
  ASSERT_EQ(write(go[1], "!", 1), 1);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(support::ReadFile(victim.Path()), "victim");
  EXPECT_FALSE(fs::exists(victim.Folder() / "save"));
}

TEST_F(Files, AreHeldByOneRunUntilItEndsHoweverItEnds) {
  // A second `Documents` over the same folder stands for another run.
  Documents other(folder.Path());
  std::optional<FileLock> held = engine.documents.Lock("save");
  ASSERT_TRUE(held);
  EXPECT_FALSE(other.Lock("save"));
  held.reset();
  EXPECT_TRUE(other.Lock("save"));

  const pid_t child = fork();
  if (child == 0) {
    // The parent may hold it for a moment while it looks.
    std::optional<FileLock> lock;
    while (!(lock = other.Lock("save"))) continue;
    // The child never lets go of the lock itself, so only its end can free it.
    pause();
  }
  while (other.Lock("save")) continue;
  // The loop above ends once the child has the lock; each lock that the parent gets there is
  // dropped at once. The kill gives the child no chance to tidy up.
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_TRUE(other.Lock("save"));
}

TEST_F(Files, LeftBehindByCutShortReplacementsAreRemovedButNoneThatIsBeingWritten) {
  const auto temporary = [](std::string_view file, pid_t writer) {
    return fmt::format("{}.{}.tmp", file, writer);
  };
  const pid_t ended = EndedProcess();
  // An ended writer cannot finish its file, and this process is not writing now, so both files are
  // left over.
  const std::vector<std::string> leftovers = {temporary("save", ended),
                                              temporary("save", getpid())};
  const std::vector<std::string> others = {
      temporary("save", getppid()),  // A game that is still saving.
      temporary("other", ended),
      fmt::format("save.0{}.tmp", ended),
      temporary("save", ended) + ".x",
      "save.tmp",
      "save.x.tmp",
      "save.-1.tmp",
      "save.4194305.tmp",  // No process has so large a number.
      "save"};

  const std::vector<std::function<void()>> tidyings = {
      [this] { engine.documents.Replace("save", "new"); },
      [this] { engine.documents.RemoveLeftovers("save"); }};
  for (const auto& tidy : tidyings) {
    for (const auto& name : leftovers) std::ofstream(folder.Path() / name) << "part";
    for (const auto& name : others) std::ofstream(folder.Path() / name) << "other";
    tidy();
    // "save" is among the others, so the list also holds for `Replace`, which writes that file.
    EXPECT_THAT(NamesIn(folder.Path()), UnorderedElementsAreArray(others));
  }
}

}  // namespace
}  // namespace engine
