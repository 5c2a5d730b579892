/*
 * Makes PNG and JPEG files as strings of bytes, either by running libpng and libjpeg or by
 * encoding a small sound picture and editing its bytes. Edits to a PNG go through Chunk(), which
 * gives each new chunk a fitting length and checksum, and edits to a JPEG find their place by
 * marker bytes and segment lengths. Large contents are made from one row or one compressed piece
 * used over and over.
 */
#include "support/CraftedPictures.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include "platform/render/Bitmap.h"

namespace {

// The highest byte comes first, as PNG stores its numbers: 13 becomes 00 00 00 0d.
std::string BigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// The length counts the data alone, while the checksum covers the type as well. An empty IEND thus
// takes 12 bytes, with a length of 0.
std::string Chunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    return BigEndian(static_cast<std::uint32_t>(data.size())) + body + BigEndian(static_cast<std::uint32_t>(crc));
}

/// Deflates `input` into the stream, then flushes it fully, so that the same input afterwards gives the same bytes.
std::string Deflated(z_stream& stream, const std::string& input, int flush) {
    // deflate is called just once, with no loop to offer it more room, so the output starts out
    // larger than the input can need.
    std::string output(compressBound(static_cast<uLong>(input.size())) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    if (deflate(&stream, flush) == Z_STREAM_ERROR) throw std::runtime_error("deflate failed");
    output.resize(output.size() - stream.avail_out);
    return output;
}

std::string Compressed(const std::string& input) {
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    std::string output = Deflated(stream, input, Z_FINISH);
    deflateEnd(&stream);
    return output;
}

// The signature takes 8 bytes, and the IHDR chunk 25: 4 of length, 4 of type, 13 of data and 4 of
// checksum.
constexpr size_t PngHeaderEnd = 8 + 25;

/// `paint` sets each row's red, green and blue, given the row and its number.
template <class Paint>
std::string JpegRowByRow(int width, int height, JpegCoding coding, Paint paint) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler has to be in place before the compressor is created, which already reports
    // through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    // libjpeg allocates the buffer and replaces it as the output grows. Destroying the compressor
    // does not free it, so that is done apart, after the bytes are copied.
    jpeg_mem_dest(&info, &buffer, &length);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // This needs the colour space set above and resets the coding options, so those have to come
    // after it.
    jpeg_set_defaults(&info);
    if (coding == JpegCoding::Progressive) jpeg_simple_progression(&info);
    info.arith_code = coding == JpegCoding::Arithmetic ? TRUE : FALSE;
    if (coding == JpegCoding::Restarts) info.restart_in_rows = 1;
    jpeg_start_compress(&info, TRUE);
    // One row serves the whole picture and keeps its content between calls, so `paint` may leave
    // it as it is.
    std::vector<JSAMPLE> row(static_cast<size_t>(width) * 3);
    JSAMPROW rows[] = {row.data()};
    while (info.next_scanline < info.image_height) {
        paint(row, static_cast<int>(info.next_scanline));
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    std::string bytes(reinterpret_cast<char*>(buffer), length);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

}  // namespace

std::string CraftedJpeg(int side) {
    const std::string plain = Bitmap(16, 16, {200, 40, 40, 255}).EncodeJpeg();
    // JPEG allows extra ff bytes ahead of a marker. This one goes between the start marker and the
    // first segment.
    std::string crafted = plain.substr(0, 2) + '\xff' + plain.substr(2);
    const auto frame = crafted.find("\xff\xc0");
    const std::string declared{static_cast<char>(side >> 8), static_cast<char>(side & 0xff)};
    // In a frame header the height stands 5 bytes after the start of the marker and the width 7,
    // each in two bytes. A side of 16000 becomes 3e 80, and 65535 is the largest that fits.
    for (const size_t at : {frame + 5, frame + 7}) crafted.replace(at, 2, declared);
    // The length as read by a walker that takes the fill byte for the start of a marker: it is one
    // byte early, so it joins the marker's second byte to the length's first. With e0 and 00
    // there, it lands at 4 + 57344 = 57348.
    const size_t misread = 4 + (static_cast<unsigned char>(crafted[4]) << 8 | static_cast<unsigned char>(crafted[5]));
    crafted.resize(misread, '\0');
    // The size is given because the literal holds zero bytes, at the first of which it would
    // otherwise end.
    return crafted + std::string("\xff\xc0\x00\x11\x08\x00\x10\x00\x10\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 19);
}

std::string StrayBytesJpeg() {
    const std::string sound = Bitmap(64, 48, {240, 150, 30, 255}).EncodeJpeg();
    // The first segment follows the start marker, and begins with its length.
    const size_t second = 4 + (static_cast<unsigned char>(sound[4]) << 8 | static_cast<unsigned char>(sound[5]));
    // With a first segment of length 16, which includes the length's own two bytes, the cut falls
    // at 20.
    std::string flawed = sound.substr(0, second) + "abc" + sound.substr(second);
    return flawed.insert(flawed.find("\xff\xda"), "de");
}

std::string RowByRowJpeg(int width, int height, JpegCoding coding) {
    return JpegRowByRow(width, height, coding, [](std::vector<JSAMPLE>& row, int y) {
        // The row is filled for the first line only, and the later lines send it again unchanged.
        if (y > 0) return;
        for (size_t at = 0; at < row.size(); at += 3) row[at] = 240, row[at + 1] = 150, row[at + 2] = 30;
    });
}

std::string StripedJpeg(int width, int height, JpegCoding coding) {
    return JpegRowByRow(width, height, coding, [](std::vector<JSAMPLE>& row, int y) {
        for (size_t x = 0; x < row.size() / 3; ++x) {
            // The casts keep the low 8 bits, so the colours wrap into stripes: at x = 40 and y = 0
            // red is 280, which becomes 24.
            row[x * 3] = static_cast<JSAMPLE>(x * 7 + y * 3);
            row[x * 3 + 1] = static_cast<JSAMPLE>(x * 3 + y * 11);
            row[x * 3 + 2] = static_cast<JSAMPLE>(x ^ y);
        }
    });
}

std::string OrangePng(const PngForm& form, int width, int height) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &bytes,
        [](png_structp writer, png_bytep data, size_t length) {
            static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<char*>(data), length);
        },
        nullptr);
    png_set_IHDR(png, info, width, height, form.bitDepth, form.colourType, form.interlace, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    const png_color palette[] = {{240, 150, 30}};
    // The palette has to be set before the header is written below. It has one entry, so index 0
    // is orange.
    if (form.colourType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette, 1);
    png_write_info(png, info);
    const int channels = png_get_channels(png, info);
    // 1 for a depth of 8 and 2 for 16. The row is laid out in whole bytes, so smaller depths do
    // not fit here.
    const int bytesPerSample = form.bitDepth / 8;
    std::vector<png_byte> row(static_cast<size_t>(width) * channels * bytesPerSample);
    // The palette type is tested first because its number contains the colour bit too.
    const std::vector<png_byte> samples = form.colourType == PNG_COLOR_TYPE_PALETTE ? std::vector<png_byte>{0}
                                          : form.colourType & PNG_COLOR_MASK_COLOR
                                              ? std::vector<png_byte>{240, 150, 30, 255}
                                              : std::vector<png_byte>{150, 255};
    // At 16 bits both bytes of a sample get the same value, so 240 becomes f0f0, the same share of
    // the full range. For RGB, bytes 0 and 1 are red, 2 and 3 green, 4 and 5 blue, and 6 is red
    // again.
    for (size_t at = 0; at < row.size(); ++at) row[at] = samples[at / bytesPerSample % channels];
    // Every row pointer leads to the same row. libpng wants them all at once, since interlacing
    // goes over the picture several times.
    std::vector<png_bytep> rows(static_cast<size_t>(height), row.data());
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::string RowByRowPng(int width, int height) {
    return OrangePng({"RGB", PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_NONE}, width, height);
}

std::string ManyScanJpeg(int side, int scans) {
    const std::string sound = RowByRowJpeg(side, side, JpegCoding::Progressive);
    constexpr std::string_view StartOfScan{"\xff\xda", 2}, EndOfImage{"\xff\xd9", 2};
    // The last scan runs from its marker to the end marker. The tables it uses stand before it and
    // stay in force, so the copies can do without them.
    const size_t lastScan = sound.rfind(StartOfScan), end = sound.rfind(EndOfImage);
    const std::string scan = sound.substr(lastScan, end - lastScan);
    int found = 0;
    for (size_t at = sound.find(StartOfScan); at != std::string::npos; at = sound.find(StartOfScan, at + 2)) ++found;
    std::string crafted = sound.substr(0, end);
    // A picture that already has enough scans gets none added. Without the max, a negative
    // difference would turn into a huge size. With 10 found and 100 wanted, 90 are added.
    crafted.reserve(crafted.size() + scan.size() * static_cast<size_t>(std::max(scans - found, 0)) + 2);
    for (int added = found; added < scans; ++added) crafted += scan;
    return crafted + std::string(EndOfImage);
}

std::string OverflowingPng(long long zeros) {
    constexpr long long Piece = 1 << 20;
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    // The filter byte, and the one pixel.
    std::string data = Deflated(stream, std::string("\0\xf0\x96\x1e\xff", 5), Z_FULL_FLUSH);
    // Compressed once and appended again and again: a full flush ends on a whole byte and drops
    // the references to earlier data, so a copy can be decoded at any later place.
    const std::string piece = Deflated(stream, std::string(Piece, '\0'), Z_FULL_FLUSH);
    deflateEnd(&stream);
    data.reserve(data.size() + piece.size() * static_cast<size_t>(zeros / Piece));
    // Whole pieces are added, so the count is rounded up: 2,500,000 zeros take 3 pieces, or
    // 3,145,728.
    for (long long added = 0; added < zeros; added += Piece) data += piece;
    const std::string header = Bitmap(1, 1).EncodePng().substr(0, PngHeaderEnd);
    // The header declares RGBA of 8 bits.
    std::string crafted = header;
    // Past the signature, the chunk's length and type, and the width, height and bit depth, at 8 +
    // 8 + 9 = 25, stands the colour type.
    crafted[8 + 8 + 9] = 6;
    // The chunk is built anew from its 13 bytes of data because its checksum no longer fits.
    crafted.replace(8, 25, Chunk("IHDR", crafted.substr(16, 13)));
    return crafted + Chunk("IDAT", data) + Chunk("IEND", "");
}

std::string TalkativePng(int chunks, int textBytes) {
    const std::string sound = Bitmap(64, 48, {240, 150, 30, 255}).EncodePng();
    // A zTXt chunk holds a keyword ended by a zero, a zero for the compression method, and a zlib
    // stream. The first two take 9 bytes.
    const std::string text = Chunk("zTXt", std::string("Comment\0\0", 9) + Compressed(std::string(textBytes, 'a')));
    std::string talk;
    talk.reserve(text.size() * static_cast<size_t>(chunks));
    for (int chunk = 0; chunk < chunks; ++chunk) talk += text;
    // IHDR has to remain the first chunk, so the text goes right behind it.
    return sound.substr(0, PngHeaderEnd) + talk + sound.substr(PngHeaderEnd);
}

Bitmap Photograph(int width, int height) {
    Bitmap picture(width, height);
    // A fixed start makes the same picture at every call.
    std::uint32_t noise = 1;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            noise = noise * 1664525u + 1013904223u;
            const auto grain = [&](int shift) { return static_cast<std::uint8_t>((noise >> shift) & 3); };
            // Each colour gets 0 to 3 of noise from other bits of the same number. The casts wrap
            // on wide pictures: x = 2304 gives 256, which becomes 0 before the noise.
            picture.At(x, y) = {static_cast<std::uint8_t>(x / 9 + grain(8)),
                                static_cast<std::uint8_t>(y / 7 + grain(16)),
                                static_cast<std::uint8_t>(200 - x / 16 + grain(24)), 255};
        }
    }
    return picture;
}
