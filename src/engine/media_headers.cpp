/*
 * Finds a picture's size or a sound's length from a few header fields. Both readers check the
 * leading bytes first, then follow the offsets of that format through Bytes, which can be asked
 * for any place in any order. Zero stands for missing data, so the checks that refuse zero also
 * turn away files that are cut short.
 */
#include "engine/media_headers.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace engine {
namespace {

// Reads big-endian numbers. Whatever lies beyond the end of the file reads as zero.
class Bytes {
 public:
  explicit Bytes(const std::filesystem::path& file) : stream_(file, std::ios::binary) {}

  std::uint32_t At(std::streamoff offset, int count, int bitsPerByte = 8) {
    // An earlier read past the end leaves the stream failed, and every later seek and read would
    // then fail too.
    stream_.clear();
    stream_.seekg(offset);
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
      const int byte = stream_.get();
      // A number that is cut off midway counts as zero as a whole, not as the part that was read.
      if (!stream_) return 0;
      value = value << bitsPerByte | static_cast<std::uint32_t>(byte);
    }
    return value;
  }

 private:
  std::ifstream stream_;
};

constexpr std::uint32_t kPngSignature = 0x89504E47;
constexpr std::uint32_t kJpegSignature = 0xFFD8;
constexpr std::uint32_t kId3Tag = 0x494433;
constexpr std::uint32_t kXingTag = 0x58696E67;
constexpr std::uint32_t kInfoTag = 0x496E666F;

std::optional<PixelSize> SizeOf(std::uint32_t width, std::uint32_t height) {
  const PixelSize size{static_cast<int>(width), static_cast<int>(height)};
  // Zero is what a cut-off header reads as. A value of 2^31 or more turns negative in the cast and
  // is refused here too.
  if (size.width <= 0 || size.height <= 0) return std::nullopt;
  return size;
}

std::optional<PixelSize> JpegSize(Bytes& bytes) {
  constexpr std::uint32_t kBaselineFrame = 0xC0;
  constexpr std::uint32_t kProgressiveFrame = 0xC2;
  // Starts after the two signature bytes. A segment's length counts its own two bytes but not the
  // two of the marker, so a length of 16 at offset 2 leads to offset 20. The end of the file reads
  // as zero, which is no marker and ends the walk.
  for (std::streamoff at = 2; bytes.At(at, 1) == 0xFF; at += 2 + bytes.At(at + 2, 2)) {
    const std::uint32_t segment = bytes.At(at + 1, 1);
    if (segment >= kBaselineFrame && segment <= kProgressiveFrame) {
      // The height is stored before the width.
      return SizeOf(bytes.At(at + 7, 2), bytes.At(at + 5, 2));
    }
  }
  return std::nullopt;
}

struct Mp3Frame {
  double kilobitsPerSecond;
  double milliseconds;
  int headerBytes;  // With the side information.
};

// Takes 0xFFFB9000 as version 3, 128 kilobits a second, 44100 Hz and stereo: a frame of 1152
// samples lasts about 26.12 ms, and its header and side information fill 4 + 32 = 36 bytes.
std::optional<Mp3Frame> ParseMp3Frame(std::uint32_t header) {
  constexpr std::uint32_t kLayerThreeMask = 0xFFE60000;
  constexpr std::uint32_t kLayerThree = 0xFFE20000;
  constexpr std::array kSampleRates{44100.0, 48000.0, 32000.0, 0.0};
  constexpr std::array kRateFactorByVersion{0.25, 0.0, 0.5, 1.0};
  constexpr std::array<double, 16> kMpeg1BitRates{0,   32,  40,  48,  56,  64,  80, 96,
                                                  112, 128, 160, 192, 224, 256, 320};
  constexpr std::array<double, 16> kMpeg2BitRates{0,  8,  16, 24,  32,  40,  48, 56,
                                                  64, 80, 96, 112, 128, 144, 160};
  if ((header & kLayerThreeMask) != kLayerThree) return std::nullopt;

  const std::uint32_t version = header >> 19 & 3;
  const bool mpeg1 = version == 3;
  const bool mono = (header >> 6 & 3) == 3;
  const double sampleRate = kSampleRates[header >> 10 & 3] * kRateFactorByVersion[version];
  const double bitRate = (mpeg1 ? kMpeg1BitRates : kMpeg2BitRates)[header >> 12 & 15];
  // The zeros in the tables mark reserved or unstated values, and a zero rate would spoil the
  // divisions by it.
  if (sampleRate == 0 || bitRate == 0) return std::nullopt;

  const int sideInformation = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
  return Mp3Frame{bitRate, (mpeg1 ? 1152 : 576) * 1000 / sampleRate, 4 + sideInformation};
}

}  // namespace

std::optional<PixelSize> ReadPictureSize(const std::filesystem::path& file) {
  Bytes bytes(file);
  if (bytes.At(0, 4) == kPngSignature) return SizeOf(bytes.At(16, 4), bytes.At(20, 4));
  if (bytes.At(0, 2) == kJpegSignature) return JpegSize(bytes);
  return std::nullopt;
}

std::optional<double> ReadMp3Length(const std::filesystem::path& file) {
  Bytes bytes(file);
  // The tag's size has seven bits to a byte and leaves out its own ten-byte header: 0, 0, 2, 1
  // means 257, so the sound starts at 267.
  const std::streamoff start = bytes.At(0, 3) == kId3Tag ? 10 + bytes.At(6, 4, 7) : 0;
  const std::optional<Mp3Frame> frame = ParseMp3Frame(bytes.At(start, 4));
  if (!frame) return std::nullopt;

  // Encoders count the frames in a tag. A file without one has a constant bit rate.
  const std::streamoff tagStart = start + frame->headerBytes;
  const std::uint32_t tag = bytes.At(tagStart, 4);
  // The lowest flag says that the frame count is present, right after the flags.
  if ((tag == kXingTag || tag == kInfoTag) && (bytes.At(tagStart + 4, 4) & 1)) {
    return bytes.At(tagStart + 8, 4) * frame->milliseconds;
  }
  const auto size = static_cast<std::streamoff>(std::filesystem::file_size(file));
  // Bits divided by kilobits a second are milliseconds: 160000 bytes at 128 give 10000.
  return static_cast<double>(size - start) * 8 / frame->kilobitsPerSecond;
}

}  // namespace engine
