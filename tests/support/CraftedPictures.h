#pragma once

#include <string>

#include "platform/render/Bitmap.h"

/// Pictures for the tests and the benchmark: those that an attacker would send, made small and quickly, and sound ones
/// to set beside them.

/// A JPEG of 16 by 16 whose frame header is made to declare `side` by `side`, behind a fill byte. Walking the segments
/// by their lengths misreads the fill byte as a marker and lands some 50 KB further on, where a second, small frame
/// header waits after the picture's end.
std::string CraftedJpeg(int side = 16000);

/// A JPEG of 64 by 48 of one colour with stray bytes before two of its markers, which its decoder passes over with a
/// warning for each: three after its first segment, and two before its scan.
std::string StrayBytesJpeg();

/// A sound progressive JPEG of `side` by `side` whose last scan comes again and again, so that it has `scans` scans,
/// each of which its decoder applies to the whole picture.
std::string ManyScanJpeg(int side, int scans);

/// A PNG of one pixel whose compressed data goes on after that pixel's row with `zeros` bytes of zeros, which takes a
/// thousandth of that in the file.
std::string OverflowingPng(long long zeros);

/// A sound PNG of 64 by 48 with `chunks` compressed text chunks ahead of its pixels, each of which inflates to
/// `textBytes` bytes.
std::string TalkativePng(int chunks, int textBytes);

/// A PNG of an orange field, in one of the forms that other encoders write, with libpng's own numbers for its colour
/// type, bit depth and interlacing.
struct PngForm {
    const char* name;
    int colourType, bitDepth, interlace;
};
std::string OrangePng(const PngForm& form, int width, int height);

/// How a JPEG is coded: with Huffman codes in one scan or in several, each finer than the last, with arithmetic codes
/// in one scan, or with Huffman codes in one scan that restarts after each row of blocks behind a marker of its own.
enum class JpegCoding { Baseline, Progressive, Arithmetic, Restarts };

/// A PNG or JPEG of `width` by `height` of one colour, encoded a row at a time, so that making it takes no memory of
/// the picture's size.
std::string RowByRowPng(int width, int height);
std::string RowByRowJpeg(int width, int height, JpegCoding coding = JpegCoding::Baseline);
/// The same of fine stripes in every colour, so that each of its scans holds much data.
std::string StripedJpeg(int width, int height, JpegCoding coding = JpegCoding::Baseline);

/// Smooth colours with a little noise over them, as a photograph has, so that both formats take about its work.
Bitmap Photograph(int width, int height);
