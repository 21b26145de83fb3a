/*
 * Plays a sound of one second on the channels of a headless engine and moves its clock by hand.
 * This shows when sounds end, how pauses count, and what happens when the channels run out or a
 * file does not fit.
 */
#include <fstream>

#include "engine/media_headers.h"
#include "engine_fixture.h"

namespace engine {
namespace {

class Channels : public EngineTest {
 protected:
  // One second at 128 kbit/s, behind a tag: all that is read of a sound without a speaker.
  std::shared_ptr<const Sound> LoadSecond() {
    const std::filesystem::path file = folder.Path() / "second.mp3";
    // The explicit lengths keep the zero bytes in the strings. At 128,000 bits a second, one
    // second takes 16,000 bytes, of which the frame header is four.
    std::ofstream(file) << std::string("ID3\3\0\0\0\0\1\0", 10) << std::string(128, ' ')
                        << "\xFF\xFB\x90\x44" << std::string(16000 - 4, '\0');
    return engine.audio.Load(file.string());
  }

  Audio& audio = engine.audio;
  std::shared_ptr<const Sound> second = LoadSecond();
};

TEST_F(Channels, ASoundLastsItsLengthWithoutThePauses) {
  audio.Play(second, {});
  audio.Play(second, {.loop = true});
  headless.RunFor(600);
  audio.PauseAll();
  headless.RunFor(5000);
  EXPECT_THAT(audio.Playing(), IsEmpty());
  audio.ResumeAll();
  // 600 ms before the pause and 399 after it make 999, so both still play. Two more end the first
  // sound and leave the loop.
  headless.RunFor(399);
  EXPECT_EQ(audio.Playing().size(), 2);
  headless.RunFor(2);
  EXPECT_EQ(audio.Playing().size(), 1);
  audio.StopAll();
  EXPECT_THAT(audio.Playing(), IsEmpty());
}

TEST_F(Channels, RunOutAndComeBackWithoutTheirOldVolume) {
  for (int i = 0; i < kChannelCount; ++i) EXPECT_EQ(audio.Play(second, {}), i);
  EXPECT_FALSE(audio.Play(second, {}));
  audio.SetMaxVolume(0, 0.25);
  EXPECT_EQ(audio.Playing()[0].volume, 0.25);

  headless.RunFor(1001);
  // All the sounds have ended after 1001 ms, so channel 0 is free again, and the 0.25 set on it
  // must not hold down the new sound.
  EXPECT_EQ(audio.Play(second, {.volume = 0.75}), 0);
  EXPECT_EQ(audio.Playing()[0].volume, 0.75);
}

TEST_F(Channels, OnlyAnMp3Loads) {
  EXPECT_THAT(ReadMp3Length(support::AssetFolder() / "sound-menu.mp3"),
              testing::Optional(testing::AllOf(testing::Gt(30'000), testing::Lt(300'000))));
  for (const char* file : {"absent.mp3", "icon.png"}) {
    EXPECT_FALSE(audio.Load(file));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(file)));
  }
}

}  // namespace
}  // namespace engine
