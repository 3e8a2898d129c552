// Reading back the indexed PNGs that lumaris-replay writes for its shots.
#pragma once

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/screen.h"

// The palette entries of a 640 x 480 shot, row by row, and its palette;
// false when the file cannot be read or has another size.
inline bool ReadIndexedPng(const std::filesystem::path& path, std::vector<uint8_t>* pixels,
                           std::vector<png_color>* palette) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
  png_colorp colours = nullptr;
  int count = 0;
  if (png_get_PLTE(png, info, &colours, &count)) palette->assign(colours, colours + count);
  pixels->assign(static_cast<size_t>(width) * height, 0);
  std::vector<png_bytep> rows(height);
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = pixels->data() + y * width;
  png_read_image(png, rows.data());
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  return width == kScreenWidth && height == kScreenHeight;
}
