#pragma once

#include <filesystem>
#include <functional>

namespace support {

// Lets anyone add to the folder, and only owners rename or remove what is in it.
void ShareAsStickyFolder(const std::filesystem::path& folder);

// Gives `folder` and all it holds to nobody, and makes this process nobody's for good.
bool BecomeNobody(const std::filesystem::path& folder);

// Runs `run` as a user who may not read what is not theirs, even when the tests run as root: then
// in a child process, as nobody, to whom `folder` is given first. Whatever `run` checks counts.
void AsOrdinaryUser(const std::filesystem::path& folder, const std::function<void()>& run);

}  // namespace support
