/*
 * Draws the engine's screen into a surface in memory with SDL's software renderer and saves it as
 * a PNG. Draw brings the surface up to date, and Save encodes what the last Draw left there. The
 * PNG goes first to a MemoryFile, a write-only SDL stream over a string, and WriteWhole takes it
 * to its path once it is complete.
 */
#include "engine/sdl/offscreen.h"

#include <SDL_image.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include <fmt/format.h>

#include "engine/documents.h"
#include "engine/viewport.h"

namespace engine {
namespace {

SurfaceHandle NewSurface(PixelSize size) {
  return SurfaceHandle(
      SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 0, SDL_PIXELFORMAT_XRGB8888));
}

RendererHandle NewRenderer(SDL_Surface* surface) {
  // SDL gives no renderer for a null surface, so a failure in NewSurface is thrown from here too.
  RendererHandle renderer(SDL_CreateSoftwareRenderer(surface));
  if (!renderer) throw std::runtime_error(fmt::format("cannot draw: {}", SDL_GetError()));
  return renderer;
}

// SDL_image may say that it wrote a picture that a full disk cut short, so it writes to memory.
class MemoryFile {
 public:
  MemoryFile() {
    if (!file_) throw std::bad_alloc();
    file_->type = SDL_RWOPS_UNKNOWN;
    // The callbacks find the object through this pointer, so it must stay where it was made.
    file_->hidden.unknown.data1 = this;
    file_->size = [](SDL_RWops* file) { return static_cast<Sint64>(Of(file).bytes_.size()); };
    file_->seek = [](SDL_RWops* file, Sint64 offset, int whence) {
      return Of(file).Seek(offset, whence);
    };
    file_->read = [](SDL_RWops*, void*, std::size_t, std::size_t) -> std::size_t { return 0; };
    file_->write = [](SDL_RWops* file, const void* data, std::size_t size, std::size_t count) {
      return Of(file).Write(data, size, count);
    };
    file_->close = [](SDL_RWops*) { return 0; };
  }

  SDL_RWops* Get() { return file_.get(); }
  const std::string& Bytes() const { return bytes_; }

 private:
  static MemoryFile& Of(SDL_RWops* file) {
    return *static_cast<MemoryFile*>(file->hidden.unknown.data1);
  }

  Sint64 Seek(Sint64 offset, int whence) {
    const Sint64 from = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(at_)
                                                : static_cast<Sint64>(bytes_.size());
    // With 10 bytes, -4 from the end goes to 6 and -11 is refused. Going past the end is allowed:
    // Write fills the gap with zeros.
    if (offset < -from) return SDL_SetError("cannot seek before the start");
    at_ = static_cast<std::size_t>(from + offset);
    return static_cast<Sint64>(at_);
  }

  std::size_t Write(const void* data, std::size_t size, std::size_t count) {
    const std::string_view written(static_cast<const char*>(data), size * count);
    // Writing 8 bytes at 6 into 10 grows the string to 14 and overwrites the last 4.
    if (bytes_.size() < at_ + written.size()) bytes_.resize(at_ + written.size());
    bytes_.replace(at_, written.size(), written);
    at_ += written.size();
    return count;
  }

  Handle<SDL_RWops, SDL_FreeRW> file_{SDL_AllocRW()};
  std::string bytes_;
  std::size_t at_ = 0;
};

// A device or a pipe is written as it is; a file is replaced whole, or left as it was.
void WriteWhole(const std::filesystem::path& path, std::string_view bytes) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return ReplaceFile(path, bytes);
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                             std::fclose);
  // The flush is part of the test because the stream holds bytes back, and the result of fclose is
  // not looked at.
  const bool written = file &&
                       std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                       std::fflush(file.get()) == 0;
  if (!written) {
    throw FileError(fmt::format("cannot write {}: {}", path.string(),
                                std::error_code(errno, std::generic_category()).message()));
  }
}

}  // namespace

// The renderer draws into the surface, and the painter through the renderer, so they are made in
// this order and destroyed in reverse.
Offscreen::Offscreen(const Engine& engine, Fonts& fonts, const Box& screen)
    : surface_(NewSurface(NaturalSize(screen))),
      renderer_(NewRenderer(surface_.get())),
      painter_(*renderer_, engine, fonts, screen) {}

bool Offscreen::Draw() {
  const bool changed = painter_.DrawScreen();
  // SDL may still hold queued drawing, and Save reads the surface's pixels directly.
  SDL_RenderFlush(renderer_.get());
  return changed;
}

void Offscreen::Save(const std::filesystem::path& file) const {
  MemoryFile picture;
  // The 0 leaves the stream open, as MemoryFile frees it.
  if (IMG_SavePNG_RW(surface_.get(), picture.Get(), 0) != 0) {
    throw FileError(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
  }
  WriteWhole(file, picture.Bytes());
}

}  // namespace engine
