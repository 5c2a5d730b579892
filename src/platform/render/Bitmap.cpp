#include "platform/render/Bitmap.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include <GLES3/gl3.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>
#include <png.h>

#include "platform/core/Math.h"
#include "platform/core/Time.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

/// SDL keeps one record of each pixel format for all the surfaces that have it, made with the first and freed with the
/// last, behind a lock of its own that the race checker cannot see. This one, of the pictures' own format, is made
/// before any thread starts and kept, so that the frame's thread and the worker's never make and free it in turn.
[[maybe_unused]] const SDL_PixelFormat* const keptFormat = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);

Stream Open(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

constexpr std::string_view PngSignature{"\x89PNG\r\n\x1a\n", 8};
constexpr std::string_view JpegSignature{"\xff\xd8\xff", 3};

/// Averages rows down to a smaller size as they come, so that the whole picture is never held. Each pixel is the
/// average of those it covers, weighted by their alpha, so that clear ones lend it no colour.
class RowShrinker {
public:
    /// `to` is no larger than `from`, and neither is empty.
    RowShrinker(Bitmap::Size from, Bitmap::Size to)
        : m_Shrunk(to.width, to.height),
          m_Columns(Spans(from.width, to.width)),
          m_Rows(Spans(from.height, to.height)),
          m_Widths(to.width, 0),
          m_Sums(to.width) {
        for (const int column : m_Columns) ++m_Widths[column];
    }

    void Add(const Pixel* row) {
        for (size_t x = 0; x < m_Columns.size(); ++x) {
            Sums& sums = m_Sums[m_Columns[x]];
            const Pixel& pixel = row[x];
            sums.red += pixel.r * pixel.a;
            sums.green += pixel.g * pixel.a;
            sums.blue += pixel.b * pixel.a;
            sums.alpha += pixel.a;
        }
        const int target = m_Rows[m_Row++];
        ++m_Height;
        if (m_Row == m_Rows.size() || m_Rows[m_Row] != target) Flush(target);
    }

    Bitmap Take() { return std::move(m_Shrunk); }

private:
    struct Sums {
        std::uint64_t red = 0, green = 0, blue = 0, alpha = 0;
    };

    /// For each of `from` places, the one of `to` that it falls in.
    static std::vector<int> Spans(int from, int to) {
        std::vector<int> spans(static_cast<size_t>(from));
        for (int at = 0; at < from; ++at) spans[at] = static_cast<int>((static_cast<std::int64_t>(at) * to) / from);
        return spans;
    }

    void Flush(int y) {
        for (int x = 0; x < m_Shrunk.Width(); ++x) {
            const Sums sums = std::exchange(m_Sums[x], {});
            const auto count = static_cast<std::uint64_t>(m_Widths[x]) * m_Height;
            const auto share = [&](std::uint64_t sum) {
                return static_cast<std::uint8_t>(sums.alpha ? sum / sums.alpha : 0);
            };
            m_Shrunk.At(x, y) = {share(sums.red), share(sums.green), share(sums.blue),
                                 static_cast<std::uint8_t>(sums.alpha / count)};
        }
        m_Height = 0;
    }

    Bitmap m_Shrunk;
    std::vector<int> m_Columns, m_Rows, m_Widths;
    std::vector<Sums> m_Sums;
    size_t m_Row = 0;
    int m_Height = 0;
};

}  // namespace

/// Unpacks one file, within the bounds of PictureFile; `refusal` says why it gave up on purpose.
class PictureFile::Reader {
public:
    /// The header too is read against the clock, as libpng reads every chunk that comes before the pixels.
    Reader() { StartClock(MostSeconds); }
    virtual ~Reader() = default;

    virtual std::optional<Bitmap::Size> Size() const = 0;
    virtual std::optional<Bitmap> Read(Bitmap::Size target) = 0;

    /// On the thread that goes on to read.
    void StartClock(double mostSeconds) {
        m_MostSeconds = mostSeconds;
        // On a busy machine, the time that the thread waits for its turn is not the picture's cost.
        m_Deadline = Time::ThreadSeconds() + mostSeconds;
    }
    /// The reason when it has taken too long; empty otherwise.
    std::string Overdue() const {
        if (Time::ThreadSeconds() <= m_Deadline) return {};
        return fmt::format("it is too costly to decode, as it takes more than {:g} s", m_MostSeconds);
    }

    std::string refusal;
    /// The first of what the library said of a fault that it read past.
    std::string warning;

private:
    double m_MostSeconds = MostSeconds;
    double m_Deadline = 0;
};

namespace {

/// libpng reports a failure by calling its error handler, which must not return: it jumps back to the start of the
/// step under way, which then gives false. So the steps keep no object with a destructor of their own.
class PngReader final : public PictureFile::Reader {
public:
    /// For a chunk that libpng reads whole; a palette, the largest that it still reads, takes 768 bytes.
    static constexpr png_alloc_size_t MostChunkBytes = 64 << 10;
    static constexpr png_uint_32 MostKeptChunks = 8;
    /// After the last row, only the end of the compressed data and its checksum are left to read.
    static constexpr size_t MostBytesAfterRows = 1 << 10;

    explicit PngReader(std::string_view bytes) : m_Bytes(bytes) { m_IsOpen = Open(*this); }
    ~PngReader() override { png_destroy_read_struct(&m_Png, &m_Info, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    std::optional<Bitmap::Size> Size() const override {
        if (!m_IsOpen) return std::nullopt;
        return Bitmap::Size{static_cast<int>(png_get_image_width(m_Png, m_Info)),
                            static_cast<int>(png_get_image_height(m_Png, m_Info))};
    }

    /// Averages the rows down to `target` as they are unpacked; an interlaced file is unpacked whole first.
    std::optional<Bitmap> Read(Bitmap::Size target) override {
        const Bitmap::Size size = *Size();
        if (!Prepare(*this)) return std::nullopt;
        if (m_Passes > 1 || target == size) {
            Bitmap whole(size.width, size.height);
            if (!ReadWhole(*this, whole)) return std::nullopt;
            return target == size ? std::move(whole) : whole.Shrunk(target);
        }
        std::vector<Pixel> row(static_cast<size_t>(size.width));
        RowShrinker shrinker(size, target);
        if (!ReadRows(*this, row.data(), shrinker)) return std::nullopt;
        return shrinker.Take();
    }

private:
    [[noreturn]] static void Leave(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void Ignore(png_structp, png_const_charp) {}

    /// Neither holds a text of its own when png_error jumps out of it, past any destructor.
    [[noreturn]] void Refuse(std::string_view reason) {
        refusal = reason;
        png_error(m_Png, "refused");
    }
    void RefuseIfOverdue() {
        refusal = Overdue();
        if (!refusal.empty()) png_error(m_Png, "refused");
    }
    /// Whether libpng has delivered every row, and reads on only to finish the compressed data.
    bool IsPastLastRow() const {
        constexpr png_byte AfterLastPass = 7;
        if (!m_IsReadingRows) return false;
        if (m_Passes > 1) return png_get_current_pass_number(m_Png) >= AfterLastPass;
        return png_get_current_row_number(m_Png) >= png_get_image_height(m_Png, m_Info);
    }

    static void ReadBytes(png_structp png, png_bytep into, size_t count) {
        auto& reader = *static_cast<PngReader*>(png_get_io_ptr(png));
        // libpng would inflate whatever follows the last row, be it a gigabyte of zeros.
        if (reader.IsPastLastRow() && (reader.m_AfterRows += count) > MostBytesAfterRows)
            reader.Refuse("its picture data goes on past its last row");
        reader.RefuseIfOverdue();
        if (count > reader.m_Bytes.size() - reader.m_Read) png_error(png, "the file is cut short");
        std::memcpy(into, reader.m_Bytes.data() + reader.m_Read, count);
        reader.m_Read += count;
    }

    static bool Open(PngReader& reader) {
        reader.m_Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Leave, Ignore);
        if (reader.m_Png) reader.m_Info = png_create_info_struct(reader.m_Png);
        if (!reader.m_Info || setjmp(png_jmpbuf(reader.m_Png)) != 0) return false;
        png_set_user_limits(reader.m_Png, Bitmap::LongestSide, Bitmap::LongestSide);
        png_set_chunk_malloc_max(reader.m_Png, MostChunkBytes);
        png_set_chunk_cache_max(reader.m_Png, MostKeptChunks);
        // Only the pixels and their colours are read. Text and other chunks are skipped, as libpng would inflate and
        // keep each of them.
        png_set_keep_unknown_chunks(reader.m_Png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        png_set_read_fn(reader.m_Png, &reader, ReadBytes);
        png_read_info(reader.m_Png, reader.m_Info);
        return true;
    }

    /// Into four bytes a pixel, whatever the file holds.
    static bool Prepare(PngReader& reader) {
        if (setjmp(png_jmpbuf(reader.m_Png)) != 0) return false;
        png_set_expand(reader.m_Png);
        png_set_scale_16(reader.m_Png);
        png_set_gray_to_rgb(reader.m_Png);
        png_set_add_alpha(reader.m_Png, 0xff, PNG_FILLER_AFTER);
        reader.m_Passes = png_set_interlace_handling(reader.m_Png);
        png_read_update_info(reader.m_Png, reader.m_Info);
        reader.m_IsReadingRows = true;
        return png_get_rowbytes(reader.m_Png, reader.m_Info) == png_get_image_width(reader.m_Png, reader.m_Info) * 4;
    }

    static bool ReadRows(PngReader& reader, Pixel* row, RowShrinker& shrinker) {
        if (setjmp(png_jmpbuf(reader.m_Png)) != 0) return false;
        for (png_uint_32 y = 0; y < png_get_image_height(reader.m_Png, reader.m_Info); ++y) {
            png_read_row(reader.m_Png, reinterpret_cast<png_bytep>(row), nullptr);
            shrinker.Add(row);
            reader.RefuseIfOverdue();
        }
        return true;
    }

    static bool ReadWhole(PngReader& reader, Bitmap& whole) {
        if (setjmp(png_jmpbuf(reader.m_Png)) != 0) return false;
        for (int pass = 0; pass < reader.m_Passes; ++pass) {
            for (int y = 0; y < whole.Height(); ++y) {
                png_read_row(reader.m_Png, reinterpret_cast<png_bytep>(&whole.At(0, y)), nullptr);
                reader.RefuseIfOverdue();
            }
        }
        return true;
    }

    std::string_view m_Bytes;
    size_t m_Read = 0, m_AfterRows = 0;
    png_structp m_Png = nullptr;
    png_infop m_Info = nullptr;
    int m_Passes = 1;
    bool m_IsOpen = false, m_IsReadingRows = false;
};

/// libjpeg reports a failure by calling its error handler, which must not return: it jumps back to the start of the
/// step under way, which then gives false. So the steps keep no object with a destructor of their own.
class JpegReader final : public PictureFile::Reader {
public:
    explicit JpegReader(std::string_view bytes) : m_Bytes(bytes) { m_IsOpen = Open(*this); }
    ~JpegReader() override { jpeg_destroy_decompress(&m_Info); }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    std::optional<Bitmap::Size> Size() const override {
        if (!m_IsOpen) return std::nullopt;
        return Bitmap::Size{static_cast<int>(m_Info.image_width), static_cast<int>(m_Info.image_height)};
    }

    /// Unpacks at the smallest of libjpeg's scales (eighths) that is still as large as `target`, and averages the
    /// rest of the way down.
    std::optional<Bitmap> Read(Bitmap::Size target) override {
        const bool isCmyk = m_Info.num_components == 4;
        m_Info.out_color_space = isCmyk ? JCS_CMYK : JCS_EXT_RGBA;
        m_Info.scale_denom = 8;
        m_Info.scale_num = 1;
        const auto scaled = [&](JDIMENSION side) { return (side * m_Info.scale_num + 7) / 8; };
        while (m_Info.scale_num < 8 && (scaled(m_Info.image_width) < static_cast<JDIMENSION>(target.width) ||
                                        scaled(m_Info.image_height) < static_cast<JDIMENSION>(target.height))) {
            ++m_Info.scale_num;
        }
        if (!PlanOutput(*this)) return std::nullopt;
        Bitmap bitmap(static_cast<int>(m_Info.output_width), static_cast<int>(m_Info.output_height));
        if (!Unpack(*this, bitmap.Data())) return std::nullopt;
        if (isCmyk) ToRgb(bitmap, m_Info.saw_Adobe_marker != 0);
        if (target == Bitmap::Size{bitmap.Width(), bitmap.Height()}) return bitmap;
        return bitmap.Shrunk(target);
    }

private:
    struct Errors {
        jpeg_error_mgr manager;
        std::jmp_buf jump;
        JpegReader* reader;
    };
    struct Progress {
        jpeg_progress_mgr manager;
        JpegReader* reader;
    };

    [[noreturn]] static void Leave(j_common_ptr info) { std::longjmp(reinterpret_cast<Errors*>(info->err)->jump, 1); }

    /// libjpeg reads past a fault as best it can. Data that breaks off early or runs short at a marker it makes up as
    /// grey, so such a picture is refused while rows are still to come; of any other fault, the first is kept to be
    /// told.
    static void Warn(j_common_ptr info, int level) {
        if (level >= 0) return;
        JpegReader& reader = *reinterpret_cast<Errors*>(info->err)->reader;
        const int code = info->err->msg_code;
        if (code == JWRN_JPEG_EOF) reader.m_HasNoEndMarker = true;
        if (reader.m_IsUnpacking && !reader.m_HasAllRows) {
            if (BreaksOff(reader.m_Info, code)) {
                reader.refusal = "its data breaks off before its last row";
                Leave(info);
            }
            // Short at a restart or a later scan's marker, with more data after it: a hole, not an end.
            if (code == JWRN_HIT_MARKER) Leave(info);
        }
        if (!reader.warning.empty()) return;
        std::array<char, JMSG_LENGTH_MAX> message{};
        info->err->format_message(info, message.data());
        reader.warning = message.data();
    }

    /// Whether the warning says that a scan's data broke off at the end of the file, or at an end marker, which the
    /// source also gives in place of bytes past the end. The end alone says nothing of a Huffman-coded scan, as its
    /// decoder looks ahead past the last byte of whole data too, and tells of a marker only when it needed more; an
    /// arithmetic decoder reads on past a marker without a word, so there no end may come before the last row.
    static bool BreaksOff(const jpeg_decompress_struct& info, int code) {
        return (code == JWRN_HIT_MARKER && info.unread_marker == JPEG_EOI) ||
               (code == JWRN_JPEG_EOF && info.arith_code);
    }

    /// Whether each coefficient of each component is as fine as it gets, to its last bit, as the scans of a whole
    /// progressive file leave them; a file of one scan has them whole in it. All 64 are asked, also when the picture
    /// is unpacked at a smaller scale that shows only some of them: a file either holds the whole picture or not,
    /// whatever size it is shown at.
    static bool IsRefinedWhole(const jpeg_decompress_struct& info) {
        if (!info.coef_bits) return true;
        for (int component = 0; component < info.num_components; ++component) {
            const auto& bits = info.coef_bits[component];
            if (std::ranges::any_of(bits, [](int bit) { return bit != 0; })) return false;
        }
        return true;
    }

    /// libjpeg calls it between rows and scans. Its own advice for files from outside is to bound the scans: a
    /// progressive file may hold any number of them, and each goes over the whole picture again.
    static void Watch(j_common_ptr info) {
        JpegReader& reader = *reinterpret_cast<Progress*>(info->progress)->reader;
        if (reader.m_Info.input_scan_number > PictureFile::MostScans) {
            reader.refusal = fmt::format("it has more than {} scans", PictureFile::MostScans);
        } else {
            reader.refusal = reader.Overdue();
        }
        if (!reader.refusal.empty()) Leave(info);
    }

    static bool Open(JpegReader& reader) {
        reader.m_Info.err = jpeg_std_error(&reader.m_Errors.manager);
        reader.m_Errors.manager.error_exit = Leave;
        reader.m_Errors.manager.emit_message = Warn;
        reader.m_Errors.reader = &reader;
        reader.m_Progress.manager.progress_monitor = Watch;
        reader.m_Progress.reader = &reader;
        if (setjmp(reader.m_Errors.jump) != 0) return false;
        jpeg_create_decompress(&reader.m_Info);
        reader.m_Info.progress = &reader.m_Progress.manager;
        jpeg_mem_src(&reader.m_Info, reinterpret_cast<const unsigned char*>(reader.m_Bytes.data()),
                     static_cast<unsigned long>(reader.m_Bytes.size()));
        return jpeg_read_header(&reader.m_Info, TRUE) == JPEG_HEADER_OK;
    }

    static bool PlanOutput(JpegReader& reader) {
        if (setjmp(reader.m_Errors.jump) != 0) return false;
        jpeg_calc_output_dimensions(&reader.m_Info);
        return reader.m_Info.output_components == 4;
    }

    static bool Unpack(JpegReader& reader, Pixel* pixels) {
        if (setjmp(reader.m_Errors.jump) != 0) return false;
        jpeg_decompress_struct& info = reader.m_Info;
        reader.m_IsUnpacking = true;
        jpeg_start_decompress(&info);
        // A progressive file is read to its end before its first row. Without its end marker, nothing tells that no
        // more scans were to come but the scans it holds: a file cut between two of them leaves its picture coarse.
        if (reader.m_HasNoEndMarker && !IsRefinedWhole(info)) {
            reader.refusal = "its data breaks off before its last scan";
            return false;
        }
        while (info.output_scanline < info.output_height) {
            JSAMPROW row =
                reinterpret_cast<JSAMPROW>(pixels + static_cast<size_t>(info.output_scanline) * info.output_width);
            jpeg_read_scanlines(&info, &row, 1);
        }
        reader.m_HasAllRows = true;
        jpeg_finish_decompress(&info);
        return true;
    }

    /// Adobe's files store the inks inverted, which is what most CMYK files are.
    static void ToRgb(Bitmap& bitmap, bool isInverted) {
        for (int y = 0; y < bitmap.Height(); ++y) {
            for (int x = 0; x < bitmap.Width(); ++x) {
                Pixel& pixel = bitmap.At(x, y);
                const auto ink = [&](std::uint8_t value) { return isInverted ? value : 255 - value; };
                const int black = ink(pixel.a);
                const auto channel = [&](std::uint8_t value) {
                    return static_cast<std::uint8_t>(ink(value) * black / 255);
                };
                pixel = {channel(pixel.r), channel(pixel.g), channel(pixel.b), 255};
            }
        }
    }

    jpeg_decompress_struct m_Info{};
    Errors m_Errors{};
    Progress m_Progress{};
    std::string_view m_Bytes;
    bool m_IsOpen = false, m_IsUnpacking = false, m_HasAllRows = false, m_HasNoEndMarker = false;
};

/// Takes the surface over.
std::optional<Bitmap> FromSurface(SDL_Surface* loaded) {
    const Surface source(loaded, SDL_FreeSurface);
    if (!source || std::max(source->w, source->h) > Bitmap::LongestSide) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;
    Bitmap bitmap(rgba->w, rgba->h);
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.Data(), rgba->w * static_cast<int>(sizeof(Pixel)));
    return bitmap;
}

template <class Save>
std::string Encode(const Bitmap& bitmap, Save save) {
    if (bitmap.IsEmpty()) throw std::runtime_error("An empty picture cannot be encoded");
    const int pitch = bitmap.Width() * static_cast<int>(sizeof(Pixel));
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Data()), bitmap.Width(),
                                                             bitmap.Height(), 32, pitch, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (!surface || save(surface.get(), &sink) != 0) {
        throw std::runtime_error(fmt::format("The picture cannot be encoded: {}", SDL_GetError()));
    }
    return bytes;
}

}  // namespace

Pixel Pixel::From(Colour colour) {
    const auto toByte = [](float channel) {
        return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
    };
    return {toByte(colour.r), toByte(colour.g), toByte(colour.b), toByte(colour.a)};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : m_Width(std::max(width, 0)),
      m_Height(std::max(height, 0)),
      m_Pixels(static_cast<size_t>(m_Width) * m_Height, fill) {}

PictureFile::PictureFile(std::string_view bytes) {
    if (bytes.starts_with(PngSignature)) m_Reader = std::make_unique<PngReader>(bytes);
    if (bytes.starts_with(JpegSignature)) m_Reader = std::make_unique<JpegReader>(bytes);
}

PictureFile::~PictureFile() = default;

std::optional<PictureSize> PictureFile::Size() const {
    return m_Reader ? m_Reader->Size() : std::nullopt;
}

std::optional<PictureSize> PictureFile::Size(std::string& error) const {
    const auto size = Size();
    if (size && !size->IsEmpty()) return size;
    const bool isRefused = m_Reader && !m_Reader->refusal.empty();
    error = isRefused ? m_Reader->refusal : "it is not a picture";
    return std::nullopt;
}

std::optional<Bitmap> PictureFile::Decode(PictureSize fit, std::string& error, double mostSeconds) {
    const auto size = Size(error);
    if (!size) return std::nullopt;
    m_Reader->StartClock(mostSeconds);
    auto bitmap = m_Reader->Read(Bitmap::Fitted(*size, fit));
    if (!bitmap) error = m_Reader->refusal.empty() ? "the picture is damaged" : m_Reader->refusal;
    if (bitmap) m_Warning = std::move(m_Reader->warning);
    // Its libraries' state goes with it, now rather than with the file.
    m_Reader.reset();
    return bitmap;
}

std::optional<Bitmap::Size> Bitmap::SizeOf(std::string_view bytes) {
    return PictureFile(bytes).Size();
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, int longestSide, Size fit) {
    // The header first, as a small file can unpack to gigabytes: nothing with a side beyond the longest is unpacked.
    PictureFile file(bytes);
    const auto size = file.Size();
    if (!size || std::max(size->width, size->height) > longestSide) return std::nullopt;
    std::string error;
    return file.Decode(fit, error);
}

Bitmap::Size Bitmap::Fitted(Size size, Size fit) {
    if (fit.IsEmpty() || size.IsEmpty()) return size;
    const double scale =
        std::min({1.0, static_cast<double>(fit.width) / size.width, static_cast<double>(fit.height) / size.height});
    const auto side = [&](int length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
    return {side(size.width), side(size.height)};
}

Bitmap Bitmap::Shrunk(Size size) const {
    size = {std::min(size.width, m_Width), std::min(size.height, m_Height)};
    if (size.IsEmpty()) return Bitmap(size.width, size.height);
    RowShrinker shrinker({m_Width, m_Height}, size);
    for (int y = 0; y < m_Height; ++y) shrinker.Add(&At(0, y));
    return shrinker.Take();
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view document, int width, int height) {
    const Stream stream = Open(document);
    return stream ? FromSurface(IMG_LoadSizedSVG_RW(stream.get(), width, height)) : std::nullopt;
}

Bitmap Bitmap::FromFramebuffer(int x, int y, int width, int height) {
    Bitmap bitmap(width, height);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Data());
    for (Pixel& pixel : bitmap.m_Pixels) pixel.a = 255;
    bitmap.FlipVertically();
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::string Bitmap::EncodeJpeg(int quality) const {
    return Encode(*this,
                  [=](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, quality); });
}

void Bitmap::FlipVertically() {
    if (IsEmpty()) return;
    for (int y = 0; y < m_Height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + m_Width, &At(0, m_Height - 1 - y));
}
