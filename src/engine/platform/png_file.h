// Reading and writing PNG files. Failures throw `std::runtime_error`.
#pragma once

#include <filesystem>

#include "engine/render/bitmap.h"

namespace mergehold {

Bitmap ReadPng(const std::filesystem::path& file);
void WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace mergehold
