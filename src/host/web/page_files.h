#pragma once

#include <cstdint>
#include <filesystem>

// The baked files as the page has them: each is fetched from beside the page when it is first
// asked for, and written where the host's readers look for it. A scene's pictures are asked for
// while its loading bar is up, so a machine's files come as it is entered.
namespace page_files {

// True once `file` can be read; otherwise starts fetching it, if it is not on its way already.
// A fetch that fails is tried again when the file is next asked for, a few seconds later.
bool Ready(const std::filesystem::path& file);

// Bytes fetched so far, for the page's own figures.
std::uint64_t BytesFetched();

}  // namespace page_files
