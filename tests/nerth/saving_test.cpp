/*
 * Plants files, links, folders and locks where the game saves, runs the game over them, and checks
 * what is left on disk and what was reported. SetInfo() goes to one store, "Test.NerthAPI", and
 * SetPlayerInfo() to a file per key, such as "score.save". A test usually arranges the folder,
 * calls Start(), which reads the store, and then sets a value to see whether it is written.
 * TakeErrors() empties what it returns, while device->Alerts() adds up within a run and begins
 * anew at the next Start(), so the order of these calls matters.
 */
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "support/file_size_limit.h"
#include "support/ordinary_user.h"
#include "test_game.h"

namespace nerth {
namespace {

namespace fs = std::filesystem;

using testing::AllOf;
using testing::Field;
using testing::StartsWith;

// Both paths lie directly in the temporary folder. They don't follow options.documents, so a test
// that moves it must build its own.
class Saving : public TestGame {
 protected:
  const fs::path file = folder.Path() / "Test.NerthAPI";
  const fs::path damaged = folder.Path() / "Test.NerthAPI.damaged";
};

TEST_F(Saving, SettingsLastUntilARunThatIsMarkedFirst) {
  Start();
  nerth->Function.SetInfo("zero", 0);
  nerth->Function.SetInfo("off", false);
  nerth->Function.SetInfo("gone", 1);
  // Setting a key to nullptr takes it out of the store, so "gone" is missing from the file below.
  nerth->Function.SetInfo("gone", nullptr);
  // The store keeps the locks of buttons under this key, as in {"button":{"level":true}}, so a
  // setting of that name is refused.
  nerth->Function.SetInfo("button", 1);
  nerth->Function.SetInfo("items", "sword", /*bypass=*/true);
  EXPECT_THAT(TakeLog(), ElementsAre("You can't use the key 'button' on settings.."));
  EXPECT_EQ(Value::parse(support::ReadFile(file)),
            (Value{{"zero", 0}, {"off", false}, {"items", "sword"}}));

  Start();
  EXPECT_EQ(nerth->Function.GetInfo("zero").value(), 0);
  // A stored false reads like a missing key and logs a line, whereas a stored 0 comes back as a
  // value. "MOD:IGNORE" keeps the miss of "gone" out of the log.
  EXPECT_FALSE(nerth->Function.GetInfo("off"));
  EXPECT_FALSE(nerth->Function.GetInfo("gone", "MOD:IGNORE"));
  EXPECT_THAT(TakeLog(), ElementsAre("Setting key 'off' not found.."));

  // The store still holds "zero"; with this flag the run begins without it.
  config.first = true;
  Start();
  EXPECT_FALSE(nerth->Function.GetInfo("zero"));
}

TEST_F(Saving, FilesAreReplacedAndNeverWrittenInPlace) {
  Start();
  const auto save = [this](int value) {
    nerth->Function.SetInfo("score", value);
    nerth->Function.SetPlayerInfo("score", value);
  };
  save(1);
  // A second name for each file would show any write to the file itself.
  fs::create_hard_link(file, folder.Path() / "old store");
  fs::create_hard_link(folder.Path() / "score.save", folder.Path() / "old score");
  // Renaming a new file over the old name leaves the old content under the second name. A write in
  // place would show 2 through both.
  save(2);
  EXPECT_EQ(support::ReadFile(folder.Path() / "old store"), R"({"score":1})");
  EXPECT_EQ(support::ReadFile(folder.Path() / "old score"), "1");
  // Five names are expected in the end: the store, "score.save", the two hard links and the lock.
  // A temporary file left behind would make six.
  EXPECT_EQ(support::ReadFile(file), R"({"score":2})");
  // And the lock that keeps the store to this run.
  EXPECT_EQ(std::ranges::distance(fs::directory_iterator(folder.Path())), 5);
}

TEST_F(Saving, AFailedSaveIsReportedEvenInARelease) {
  config.isBuild = true;
  Start();
  // A file can't be renamed over a folder, so both saves fail. The folders are made after Start(),
  // which would otherwise set the store's aside.
  fs::create_directory(file);
  fs::create_directory(folder.Path() / "name.save");
  nerth->Function.SetInfo("score", 1);
  nerth->Function.SetPlayerInfo("name", "Ann");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Test.NerthAPI"), HasSubstr("name.save")));
  EXPECT_EQ(nerth->Function.GetInfo("score").value(), 1);
}

TEST_F(Saving, EveryDamagedFileIsKeptUnderAFreeNameAndToldWhereItWentWrong) {
  config.isBuild = true;
  // The brackets match, so it is their depth alone that makes this text unusable.
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
  // What standard error hears, and what the player is told in a few words.
  struct Damaged {
    std::string text;
    const char* why;
    const char* told;
  };
  // Columns count from 1: {"a": 1 has seven characters, so the input ends at column 8. The NUL
  // follows the eight bytes of {"a": 1}, hence byte 9. Its text needs the length 17 (8 + 1 + 8),
  // as a plain literal would end at the NUL. 1e400 is beyond the range of a double.
  const std::vector<Damaged> saves = {
      {"", "it is empty", "it is empty"},
      {"[1]", "it is not a JSON object", "it is not a JSON object"},
      {R"({"a": 1)", "it is not valid JSON at line 1, column 8: syntax error while parsing object",
       "it is not valid JSON at line 1, column 8: unexpected end of input"},
      {R"({"a": 1} x)",
       "it is not valid JSON at line 1, column 10: syntax error while parsing value",
       "it is not valid JSON at line 1, column 10: invalid literal"},
      {"{\"a\":\n\x1b[31m}", "it is not valid JSON at line 2, column 1",
       "it is not valid JSON at line 2, column 1: invalid literal"},
      {R"({"a": 1e400})", "it is not valid JSON: number overflow parsing '1e400'",
       "it is not valid JSON: number overflow"},
      {R"({"a": )" + deep + "}", "it is nested too deeply", "it is nested too deeply"},
      {std::string("{\"a\": 1}\0{\"b\": 2}", 17), "it holds a NUL byte at byte 9",
       "it holds a NUL byte at byte 9"},
  };
  // Names the file expected after `earlier` others were set aside: 0 gives
  // "Test.NerthAPI.damaged", 1 gives "Test.NerthAPI.damaged.2", and the last round, 7, ends in
  // ".8".
  const auto kept = [](std::size_t earlier) {
    return earlier == 0 ? std::string("Test.NerthAPI.damaged")
                        : fmt::format("Test.NerthAPI.damaged.{}", earlier + 1);
  };
  for (std::size_t earlier = 0; earlier < saves.size(); ++earlier) {
    SCOPED_TRACE(saves[earlier].why);
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // Start() reads it.
    std::ofstream(file) << saves[earlier].text;
    Start();
    const fs::path keptAs = folder.Path() / kept(earlier);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(HasSubstr(saves[earlier].why),
                                  HasSubstr(fmt::format("kept as '{}'", keptAs.string())))));
    // The alert has the shorter wording, and the escape character in one of the saves must not
    // reach it raw.
    EXPECT_THAT(device->Alerts(),
                ElementsAre(Field(&engine::Alert::message,
                                  AllOf(HasSubstr(fmt::format(": {}. ", saves[earlier].told)),
                                        Not(HasSubstr("\x1b"))))));
    nerth->Function.SetInfo("b", 2);
    EXPECT_EQ(support::ReadFile(file), R"({"b":2})");
  }
  // Compared after the last round, so that a later file which took an earlier one's name would
  // show. On failure EXPECT_TRUE prints the index and not 400,000 brackets.
  for (std::size_t earlier = 0; earlier < saves.size(); ++earlier) {
    EXPECT_TRUE(support::ReadFile(folder.Path() / kept(earlier)) == saves[earlier].text) << earlier;
  }
}

// A save that cannot be opened tells nothing of its content, so it isn't moved aside like a
// damaged one; the run gives up saving instead.
TEST_F(Saving, ASaveThatCannotBeReadIsLeftAsItIsAndNeverSavedOver) {
  struct Unreadable {
    const char* what;
    std::function<void()> make;
    const char* why;
  };
  const fs::path closed = folder.Path() / "closed";
  const std::vector<Unreadable> saves = {
      {"a link that loops", [this] { fs::create_symlink(file.filename(), file); },
       "too many links"},
      {"a save that may not be read",
       [this] {
         std::ofstream(file) << R"({"a":1})";
         fs::permissions(file, fs::perms::none);
       },
       "permission denied"},
      {"a folder that may not be entered",
       [&] {
         fs::create_directory(closed);
         // Without the execute bit a folder can't be entered, so nothing in it can be opened.
         fs::permissions(closed, fs::perms::owner_read);
         options.documents = closed;
       },
       "permission denied"},
  };
  for (const Unreadable& save : saves) {
    SCOPED_TRACE(save.what);
    // Permission bits don't hold root back, so the files are made and the game is run as an
    // ordinary user.
    support::AsOrdinaryUser(folder.Path(), [&] {
      save.make();
      // Read without following links, since the looping one leads nowhere. In the round with the
      // closed folder nothing lies at `file`, and nothing may appear there.
      const auto before = fs::symlink_status(file).type();
      Start();
      EXPECT_THAT(TakeErrors(), Contains(HasSubstr("cannot be read")));
      EXPECT_THAT(device->Alerts(),
                  ElementsAre(Field(&engine::Alert::message,
                                    AllOf(HasSubstr(std::string(": ") + save.why + "."),
                                          HasSubstr("saves nothing until you quit")))));
      nerth->Function.SetInfo("b", 2);
      // The report at the start stands for the whole run; the refused save adds no error.
      EXPECT_THAT(TakeErrors(), IsEmpty());
      EXPECT_EQ(fs::symlink_status(file).type(), before);
      EXPECT_FALSE(fs::exists(fs::symlink_status(damaged)));
    });
    // The last round moved the documents and shut a folder, which must be opened again before it
    // can be cleared. Removing what isn't there is no error, so the same steps serve every round.
    options.documents = folder.Path();
    if (fs::exists(closed)) fs::permissions(closed, fs::perms::owner_all);
    fs::remove_all(closed);
    fs::remove(file);
  }
}

TEST_F(Saving, AFolderWhoseNameIsTooLongHoldsNoSaveButKeepsNone) {
  // Common Linux file systems allow 255 bytes in a name, so this folder can't be made, nor the
  // lock in it.
  options.documents /= std::string(300, 'n');
  Start();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot lock")));
  EXPECT_THAT(device->Alerts(),
              ElementsAre(Field(&engine::Alert::message,
                                AllOf(HasSubstr("cannot be saved"),
                                      HasSubstr(": the name is too long. So it will be lost")))));
}

TEST_F(Saving, ASaveThatIsALinkOfAnotherUsersIsNotFollowed) {
  if (geteuid() != 0) GTEST_SKIP() << "It takes a link of another user's.";
  const passwd* const nobody = getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  const fs::path victim = folder.Path() / "victim";
  // This text is not JSON. A run that followed the link would take it for a damaged save and set
  // it aside as "victim.damaged".
  std::ofstream(victim) << "victim";
  fs::create_symlink(victim, file);
  // lchown() changes the owner of the link itself, where chown() would change that of the victim.
  ASSERT_EQ(lchown(file.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  Start();
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("cannot be read")));
  nerth->Function.SetInfo("b", 2);
  EXPECT_EQ(support::ReadFile(victim), "victim");
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_FALSE(fs::exists(folder.Path() / "victim.damaged"));
}

TEST_F(Saving, WhatIsInTheWayOfTheLockIsNamedAndNothingIsSaved) {
  const fs::path lock = folder.Path() / "Test.NerthAPI.lock";
  struct InTheWay {
    const char* what;
    std::function<void()> make;
  };
  // The link points at nothing, so an open that creates files could make one at its far end.
  // Opening a pipe can block until someone opens the other end.
  const std::vector<InTheWay> locks = {
      {"is a link", [&] { fs::create_symlink("elsewhere", lock); }},
      {"is a folder", [&] { fs::create_directory(lock); }},
      {"is not a plain file", [&] { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); }},
      {"is not a plain file", [&] { support::MakeSocket(lock); }},
  };
  for (const InTheWay& inTheWay : locks) {
    SCOPED_TRACE(inTheWay.what);
    inTheWay.make();
    Start();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot lock")));
    EXPECT_THAT(device->Alerts(),
                ElementsAre(Field(&engine::Alert::message,
                                  HasSubstr(fmt::format("'{}' {} and is in the way", lock.string(),
                                                        inTheWay.what)))));
    nerth->Function.SetInfo("b", 2);
    EXPECT_FALSE(fs::exists(file));
    // remove() takes the link itself, the empty folder, the pipe or the socket, which frees the
    // name for the next round.
    fs::remove(lock);
  }
}

// Saves 2 and 3 fail in one spell and raise one alert. Save 4 succeeds and ends the spell, so the
// failure of 5 is told again. Errors are logged per failure, hence three of them against two
// alerts.
TEST_F(Saving, SavingThatStopsWorkingIsToldEachTime) {
  Start();
  const auto save = [this](int value) { nerth->Function.SetInfo("score", value); };
  const auto told = [this] { return device->Alerts().size(); };
  save(1);
  {
    // The limit lasts until the end of this block.
    const support::FileSizeLimit full;
    save(2);
    save(3);
  }
  // ASSERT ends the test here if there is no alert, as the next line reads the first one.
  ASSERT_EQ(told(), 1u);
  EXPECT_THAT(device->Alerts()[0].message, HasSubstr("the limit set on the size of files"));
  save(4);
  EXPECT_EQ(support::ReadFile(file), R"({"score":4})");
  {
    const support::FileSizeLimit full;
    save(5);
  }
  EXPECT_EQ(told(), 2u);
  EXPECT_EQ(support::ReadFile(file), R"({"score":4})");
  EXPECT_THAT(TakeErrors(), testing::SizeIs(3));
}

TEST_F(Saving, ASaveThatIsNoPlainFileOrIsFarTooLargeIsSetAsideUnreadAndNothingIsMadeBesideIt) {
  // Where a link leads, as a device lies in a folder of its own.
  const fs::path elsewhere = folder.Path() / "elsewhere";
  // A link may be made before its end exists; the callers add the pipe, socket or folder
  // afterwards.
  const auto linkTo = [&](const fs::path& end) {
    fs::create_directory(elsewhere);
    fs::create_symlink(end, file);
  };
  struct Unusable {
    const char* what;
    std::function<void()> make;
  };
  const std::vector<Unusable> saves = {
      {"folder", [this] { fs::create_directory(file); }},
      {"pipe", [this] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
      {"socket", [this] { support::MakeSocket(file); }},
      {"endless", [this] { fs::create_symlink("/dev/zero", file); }},
      {"link to a pipe",
       [&] {
         linkTo(elsewhere / "pipe");
         ASSERT_EQ(mkfifo((elsewhere / "pipe").c_str(), 0600), 0);
       }},
      {"link to a socket",
       [&] {
         linkTo(elsewhere / "socket");
         support::MakeSocket(elsewhere / "socket");
       }},
      {"link to a folder",
       [&] {
         linkTo(elsewhere / "folder");
         fs::create_directory(elsewhere / "folder");
       }},
      {"too large",
       [this] {
         // Valid JSON but for its size: the spaces alone reach kLargestFile, and the eight
         // characters around them go past it.
         std::ofstream(file) << R"({"a":")" << std::string(engine::kLargestFile, ' ') << R"("})";
       }},
  };
  // Root could make a lock beside what the links lead to, where an ordinary user could not.
  for (const Unusable& save : saves) {
    SCOPED_TRACE(save.what);
    save.make();
    const fs::file_status made = fs::symlink_status(file);
    const auto namesElsewhere = [&] {
      return fs::exists(elsewhere) ? support::NamesIn(elsewhere) : std::vector<std::string>{};
    };
    // Listed before the run, so that a lock, temporary file or kept copy made beside the link's
    // end would show as a difference.
    const std::vector<std::string> there = namesElsewhere();
    Start();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Test.NerthAPI.damaged")));
    nerth->Function.SetInfo("b", 2);
    EXPECT_EQ(support::ReadFile(file), R"({"b":2})");
    // Neither status follows links, so this shows that a link was set aside as a link, not
    // replaced by what it leads to.
    EXPECT_EQ(fs::symlink_status(damaged).type(), made.type());
    EXPECT_EQ(namesElsewhere(), there);
    nerth.reset();
    // remove_all() doesn't follow links, so clearing the kept link to /dev/zero removes just the
    // link.
    fs::remove_all(elsewhere);
    fs::remove_all(damaged);
    fs::remove(file);
  }
}

// This link leads to a plain file, so it is the file at its end that is renamed, and the next save
// makes a new "mine" there. Links to pipes, sockets and folders are renamed themselves, as tested
// above.
TEST_F(Saving, ADamagedSaveThatIsALinkGoesAsideWhereItLiesAndTheLinkStays) {
  const fs::path elsewhere = folder.Path() / "elsewhere";
  fs::create_directory(elsewhere);
  std::ofstream(elsewhere / "mine") << "{";
  fs::create_symlink(elsewhere / "mine", file);
  Start();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr((elsewhere / "mine.damaged").string())));
  nerth->Function.SetInfo("b", 2);
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_EQ(support::ReadFile(elsewhere / "mine"), R"({"b":2})");
  EXPECT_EQ(support::ReadFile(elsewhere / "mine.damaged"), "{");
}

TEST_F(Saving, APathIsShownWithTheBytesThatAreNoTextEscaped) {
  // A lone byte E9 is not valid UTF-8, so the alert must spell it out as the four characters \xe9.
  options.documents = folder.Path() / "caf\xe9";
  fs::create_directory(options.documents);
  std::ofstream(options.documents / "Test.NerthAPI") << "{";
  Start();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("kept as")));
  EXPECT_THAT(device->Alerts(), ElementsAre(Field(&engine::Alert::message,
                                                  HasSubstr("caf\\xe9/Test.NerthAPI.damaged\"."))));
}

TEST_F(Saving, ADamagedSaveThatCannotBeLockedIsLeftAsItIs) {
  // Not even root can rename a file of the kernel's, nor make a lock beside it.
  fs::create_symlink("/proc/version", file);
  // The text behind the link is not JSON, so the save counts as damaged, yet it can be neither
  // locked nor moved. One error tells that nothing is saved, the other that the save stays.
  Start();
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("The game cannot save"), HasSubstr("It is left as it is")));
  nerth->Function.SetInfo("b", 2);
  EXPECT_THAT(TakeErrors(), IsEmpty());
  EXPECT_EQ(fs::read_symlink(file), "/proc/version");
}

TEST_F(Saving, ADamagedSaveThatCannotBeMovedAsideIsNeverSavedOver) {
  if (geteuid() != 0) GTEST_SKIP() << "It takes a file of another user's.";
  // Made before the switch to the ordinary user, who can read it through the link but not rename
  // it.
  const support::SharedFile theirs("theirs", "{");
  fs::create_symlink(theirs.Path(), file);
  support::AsOrdinaryUser(folder.Path(), [&] {
    Start();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("so nothing will be saved")));
    EXPECT_THAT(device->Alerts(),
                ElementsAre(Field(&engine::Alert::message,
                                  HasSubstr("could not be moved aside (permission denied)"))));
    nerth->Function.SetInfo("b", 2);
    EXPECT_THAT(TakeErrors(), IsEmpty());
  });
  EXPECT_EQ(support::ReadFile(theirs.Path()), "{");
}

TEST_F(Saving, ARunWhoseLockIsTakenAwaySavesNothingMore) {
  options.documents = folder.Path() / "saves";
  const fs::path save = options.documents / file.filename();
  const fs::path lock = options.documents / "Test.NerthAPI.lock";
  const fs::path moved = folder.Path() / "moved";
  struct TakenAway {
    const char* how;
    std::function<void()> take;
  };
  // A lock held open stays held after its name is gone, so holding it proves nothing about what
  // lies at the path now. The three ways leave no file there, another file, or another folder
  // without a lock.
  const std::vector<TakenAway> ways = {
      {"the lock removed", [&] { fs::remove(lock); }},
      {"the lock replaced", [&] { fs::rename(save, lock); }},
      {"the folder replaced",
       [&] {
         fs::rename(options.documents, moved);
         fs::create_directory(options.documents);
         fs::copy(moved / file.filename(), save);
       }},
  };
  for (const TakenAway& way : ways) {
    SCOPED_TRACE(way.how);
    Start();
    nerth->Function.SetInfo("a", 1);
    way.take();
    // Whatever a second run saved now would be lost to a save of this one's.
    std::ofstream(save) << R"({"theirs":2})";
    // Two saves but one error and one alert: the loss is told once, and the second save is dropped
    // silently.
    nerth->Function.SetInfo("a", 3);
    nerth->Function.SetInfo("a", 4);
    EXPECT_EQ(support::ReadFile(save), R"({"theirs":2})");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("was removed or replaced")));
    EXPECT_THAT(device->Alerts(),
                ElementsAre(Field(&engine::Alert::message, HasSubstr("Nothing more that you do"))));
    nerth.reset();
    fs::remove_all(moved);
    fs::remove_all(options.documents);
  }
}

TEST_F(Saving, ThePlayersFoldersAndLockAreHisAlone) {
  options.documents = folder.Path() / "made" / "for" / "the game";
  Start();
  nerth->Function.SetInfo("a", 1);
  // Walks up from "the game" through "for" to "made" and stops at the temporary folder, which was
  // there before the game.
  for (fs::path made = options.documents; made != folder.Path(); made = made.parent_path()) {
    EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
  }
  nerth.reset();
  // Whoever opened the lock while it was open to all could hold it for good.
  const fs::path lock = options.documents / "Test.NerthAPI.lock";
  fs::permissions(lock, fs::perms::all);
  // flock() accepts a descriptor opened for reading. The lock lasts until `theirs` is closed at
  // the end of the test, and the run must save all the same.
  const engine::Descriptor theirs(open(lock.c_str(), O_RDONLY));
  ASSERT_EQ(flock(theirs.Get(), LOCK_EX), 0);
  Start();
  nerth->Function.SetInfo("a", 2);
  EXPECT_EQ(support::ReadFile(options.documents / file.filename()), R"({"a":2})");
  EXPECT_EQ(fs::status(lock).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  nerth.reset();
  // One that the player may not open, after a careless restore, is no reason to stop saving.
  fs::permissions(lock, fs::perms::none);
  Start();
  nerth->Function.SetInfo("a", 3);
  EXPECT_EQ(support::ReadFile(options.documents / file.filename()), R"({"a":3})");
}

TEST_F(Saving, LeftoversOfCutShortSavesGoWhenTheStoreIsRead) {
  // The store's name with the process id and ".tmp", holding text cut off halfway. No store lies
  // beside it, so the clearing up must not depend on one.
  const fs::path leftover = fmt::format("{}.{}.tmp", file.string(), getpid());
  std::ofstream(leftover) << R"({"b":)";
  Start();
  EXPECT_FALSE(fs::exists(leftover));
}

TEST_F(Saving, ValuesOfAKindTheGameDoesNotWriteAreKeptAsideAndTheRestIsUsed) {
  config.savedFlags = {"sound"};
  struct Partly {
    std::string text;
    bool locked;  // What the save leaves the button "level".
    const char* told;
  };
  // The text goes in after "button":, so {"level": true}, "sound": "on" closes the button's map
  // and adds a second key. With [] for "level", "z" for "y" and 0 for "sound", three values are
  // wrong: one is named and "(and 2 more)" covers the others. A wrong "next" doesn't cost "level"
  // its unlocking.
  const std::vector<Partly> saves = {
      {"7", true, R"("button" holds 7, where the game keeps a map of true or false)"},
      {"null", true, R"("button" holds null)"},
      {R"("level")", true, R"("button" holds "level")"},
      {"[true]", true, R"("button" holds [true])"},
      {R"({"level": true, "next": 1})", false,
       R"("next" in "button" holds 1, where the game keeps true or false)"},
      {R"({"level": [], "x": true, "y": "z"}, "sound": 0)", true,
       R"("level" in "button" holds [], where the game keeps true or false (and 2 more))"},
      {R"({"level": true}, "sound": "on")", false, R"("sound" holds "on")"},
      // The reader keeps only the last.
      {R"({"level": false, "level": true})", false, R"(it holds "level" twice in one map)"},
  };
  for (std::size_t earlier = 0; earlier < saves.size(); ++earlier) {
    const Partly& save = saves[earlier];
    SCOPED_TRACE(save.text);
    const std::string text = R"({"score": 3, "button": )" + save.text + "}";
    std::ofstream(file) << text;
    Start([this] { nerth->Button.New({.id = "level", .image = "point", .disabled = "slider"}); });
    EXPECT_EQ(nerth->Button.IsLocked("level"), save.locked);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be used in full")));
    EXPECT_THAT(device->Alerts(),
                ElementsAre(Field(&engine::Alert::message,
                                  AllOf(StartsWith("Part of your saved progress could not be used"),
                                        HasSubstr(save.told),
                                        HasSubstr("The rest is restored, and the old file")))));
    // Files kept in earlier rounds stay, so the first round takes `damaged` itself, the second
    // ".2", and so on.
    const fs::path kept =
        earlier == 0 ? damaged : fs::path(fmt::format("{}.{}", damaged.string(), earlier + 1));
    EXPECT_EQ(support::ReadFile(kept), text);
    // What is restored is saved at once, or it would last only for this run.
    EXPECT_EQ(Value::parse(support::ReadFile(file)).value("score", 0), 3);
    // The wrong values are gone from the store for good: saving the button brings back none of
    // them.
    nerth->Button.Unlock("level", kSave);
    EXPECT_EQ(support::ReadFile(file), R"({"button":{"level":true},"score":3})");
  }
}

TEST_F(Saving, WithoutASaveTheStoreKeepsWhatItHolds) {
  Start([this] { nerth->Button.New({.id = "level", .image = "point", .disabled = "slider"}); });
  nerth->Button.Unlock("level", kSave);
  nerth->Function.SetInfo("a", 1);
  fs::remove(file);
  // With no file to read, the settings in memory stay, so the next save writes "a" and the button
  // again.
  nerth->Function.LoadInfo();
  nerth->Function.SetInfo("b", 2);
  EXPECT_EQ(support::ReadFile(file), R"({"a":1,"b":2,"button":{"level":true}})");
  // A save that is there replaces it whole.
  std::ofstream(file) << R"({"c":3})";
  nerth->Function.LoadInfo();
  nerth->Function.SetInfo("d", 4);
  EXPECT_EQ(support::ReadFile(file), R"({"c":3,"d":4})");
}

TEST_F(Saving, PlayerFilesKeepTheirTypes) {
  Start();
  // "12 apples" begins like a number and must still come back as text. False is a value here,
  // while GetInfo() treats it as missing.
  const Fields values = {{"a", 1200}, {"b", 0.1}, {"c", true}, {"d", false}, {"e", "12 apples"}};
  nerth->Function.SetPlayerInfo(values);
  for (const auto& [key, value] : values) {
    EXPECT_EQ(nerth->Function.GetPlayerInfo(key).value(), value);
  }
  EXPECT_FALSE(nerth->Function.GetPlayerInfo("f"));
}

TEST_F(Saving, APlayerKeyCannotLeadOutOfTheFolder) {
  using std::string_literals::operator""s;
  // The documents lie one folder down, so "../secret" would reach the file planted above them.
  options.documents /= "inner";
  fs::create_directory(options.documents);
  std::ofstream(folder.Path() / "secret.save") << "hidden";
  Start();
  // The s suffix keeps the NUL inside the key; a plain literal would be cut to "secret".
  for (const std::string& key : {"../secret"s, "..\\secret"s, "secret\0"s}) {
    nerth->Function.SetPlayerInfo(key, 1);
    EXPECT_FALSE(nerth->Function.GetPlayerInfo(key));
    // One line for the refused set and one for the refused get.
    EXPECT_EQ(TakeLog().size(), 2u);
  }
  EXPECT_EQ(support::ReadFile(folder.Path() / "secret.save"), "hidden");
  EXPECT_THAT(support::NamesIn(options.documents), ElementsAre("Test.NerthAPI.lock"));
}

}  // namespace
}  // namespace nerth
