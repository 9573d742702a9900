// Image decoding and writing. Each format is read by the library made for it — PNG by
// libpng, JPG by libjpeg, BMP by SDL and TGA by SDL2_image — chosen by the file's
// signature (TGA, which has none, by the name), so no other reader ever sees the bytes.
// Every reader is first asked only for the size the header claims; a picture past the
// side limit is refused before a pixel is decoded or a block for it is made, so a
// damaged or hostile header cannot make a decoder claim gigabytes. (The single-header
// decoder the UI toolkit links writes past its Huffman table on a damaged JPEG: it is
// not used for pictures a player may bring.)
#include "platform/image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/core/files.h"

namespace zembrol::platform {

namespace {
int sideLimit = kImageSideLimit;

std::string SizeText(long long w, long long h) { return std::to_string(w) + "x" + std::to_string(h); }

// Why a picture of the size its header claims is not taken; empty when it is.
std::string SizeRefusal(long long w, long long h) {
    if (w <= 0 || h <= 0) return "the image has no pixels";
    if (w > sideLimit || h > sideLimit)
        return "the image is " + SizeText(w, h) + " pixels; the largest taken is " + SizeText(sideLimit, sideLimit);
    return "";
}

bool Refuse(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// The file name's extension in upper case, the type hint TGA needs.
std::string TypeOf(const std::string& path) {
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string t = path.substr(dot + 1);
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

// ---- PNG: libpng's simplified reader, which reads the header before it is told the
// layout to decode into.
bool DecodePng(std::string_view bytes, RgbaImage* out, std::string* error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return Refuse(error, png.message);
    const std::string refusal = SizeRefusal(png.width, png.height);
    if (!refusal.empty()) {
        png_image_free(&png);
        return Refuse(error, refusal);
    }
    png.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        const std::string why = png.message;
        png_image_free(&png);
        return Refuse(error, why);
    }
    out->width = static_cast<int>(png.width);
    out->height = static_cast<int>(png.height);
    out->pixels = std::move(pixels);
    return true;
}

// ---- JPG: libjpeg reports a fatal error by calling back; the call jumps back to the
// decoding function, which holds nothing that needs destroying across the jump.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

void OnJpegError(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->back, 1);
}
// Warnings about damaged data are not printed: the decoder goes on, and what it shows is the verdict.
void OnJpegMessage(j_common_ptr, int) {}

// A damaged progressive file can claim scan after scan, each a pass over the whole
// picture; a real picture has a dozen.
constexpr int kJpegScanLimit = 256;
void OnJpegProgress(j_common_ptr info) {
    auto* d = reinterpret_cast<j_decompress_ptr>(info);
    if (d->input_scan_number > kJpegScanLimit) {
        auto* errors = reinterpret_cast<JpegErrors*>(info->err);
        std::snprintf(errors->message, sizeof errors->message, "the image has more than %d scans", kJpegScanLimit);
        std::longjmp(errors->back, 1);
    }
}

// The four inks of a CMYK picture as the picture programs write them (inverted) to RGBA.
void InksToRgba(uint8_t* row, unsigned width) {
    for (unsigned x = 0; x < width; ++x) {
        uint8_t* p = row + 4 * x;
        const unsigned k = p[3];
        p[0] = static_cast<uint8_t>(p[0] * k / 255);
        p[1] = static_cast<uint8_t>(p[1] * k / 255);
        p[2] = static_cast<uint8_t>(p[2] * k / 255);
        p[3] = 255;
    }
}

// Decodes into `pixels` (sized here once the header is read) and sets the size; false
// with the reason in `why`. No object with a destructor lives in this frame.
bool DecodeJpegInto(std::string_view bytes, std::vector<uint8_t>* pixels, int* width, int* height, std::string* why) {
    jpeg_decompress_struct info;
    JpegErrors errors;
    jpeg_progress_mgr progress;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = OnJpegError;
    errors.manager.emit_message = OnJpegMessage;
    errors.message[0] = '\0';
    if (setjmp(errors.back)) {
        *why = errors.message[0] ? errors.message : "the image could not be decoded";
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    progress.progress_monitor = OnJpegProgress;
    info.progress = &progress;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    *why = SizeRefusal(info.image_width, info.image_height);
    if (!why->empty()) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    const bool inks = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    pixels->resize(static_cast<size_t>(info.output_width) * info.output_height * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels->data() + static_cast<size_t>(info.output_scanline) * info.output_width * 4;
        jpeg_read_scanlines(&info, &row, 1);
        if (inks) InksToRgba(row, info.output_width);
    }
    *width = static_cast<int>(info.output_width);
    *height = static_cast<int>(info.output_height);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

bool DecodeJpeg(std::string_view bytes, RgbaImage* out, std::string* error) {
    std::string why;
    return DecodeJpegInto(bytes, &out->pixels, &out->width, &out->height, &why) || Refuse(error, why);
}

// ---- BMP and TGA: SDL's readers, after the header's size is read with SDL's own
// little-endian readers.
void ClaimedSize(SDL_RWops* rw, bool bmp, long long* w, long long* h) {
    if (bmp) {
        SDL_RWseek(rw, 14, RW_SEEK_SET);
        if (SDL_ReadLE32(rw) == 12) {   // the oldest header: 16-bit sides
            *w = SDL_ReadLE16(rw);
            *h = SDL_ReadLE16(rw);
        } else {
            *w = static_cast<Sint32>(SDL_ReadLE32(rw));
            *h = std::llabs(static_cast<Sint32>(SDL_ReadLE32(rw)));   // negative: rows top to bottom
        }
    } else {
        SDL_RWseek(rw, 12, RW_SEEK_SET);
        *w = SDL_ReadLE16(rw);
        *h = SDL_ReadLE16(rw);
    }
    SDL_RWseek(rw, 0, RW_SEEK_SET);
}

bool DecodeWithSdl(std::string_view bytes, bool bmp, RgbaImage* out, std::string* error) {
    SDL_ClearError();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return Refuse(error, SDL_GetError());
    long long w = 0, h = 0;
    ClaimedSize(rw, bmp, &w, &h);
    const std::string refusal = SizeRefusal(w, h);
    if (!refusal.empty()) {
        SDL_RWclose(rw);
        return Refuse(error, refusal);
    }
    SDL_Surface* loaded = bmp ? SDL_LoadBMP_RW(rw, 0) : IMG_LoadTGA_RW(rw);
    SDL_RWclose(rw);
    if (!loaded) {
        // Some readers give up without a word.
        const std::string why = SDL_GetError();
        return Refuse(error, why.empty() ? "the image could not be decoded" : why);
    }
    // The reader's own size must be the one checked.
    std::string why = SizeRefusal(loaded->w, loaded->h);
    // ABGR8888 is R, G, B, A in memory order on a little-endian machine; the packed
    // RGBA32 alias picks the right one everywhere.
    SDL_Surface* rgba = why.empty() ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!rgba) return Refuse(error, why.empty() ? std::string(SDL_GetError()) : why);
    out->width = rgba->w;
    out->height = rgba->h;
    out->pixels.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out->pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

bool StartsWith(std::string_view bytes, std::string_view signature) { return bytes.substr(0, signature.size()) == signature; }
}  // namespace

int ImageSideLimit() { return sideLimit; }

void SetImageSideLimit(int maxTextureSize) {
    sideLimit = maxTextureSize > 0 && maxTextureSize < kImageSideLimit ? maxTextureSize : kImageSideLimit;
}

bool LoadImageRgba(const std::string& path, RgbaImage* out, std::string* error) {
    // A FIFO or a device is refused at once with its reason, as a missing file is.
    const FileRead read = ReadFileChecked(path, kImageFileLimit);
    if (!read.Ok()) return Refuse(error, "cannot read " + path + ": " + read.error);
    return DecodeImageRgba(read.bytes, TypeOf(path), out, error);
}

bool DecodeImageRgba(std::string_view bytes, const std::string& type, RgbaImage* out, std::string* error) {
    if (bytes.size() > kImageFileLimit)
        return Refuse(error, "the image file is larger than " + std::to_string(kImageFileLimit) + " bytes");
    RgbaImage decoded;
    bool ok = false;
    if (StartsWith(bytes, "\x89PNG\r\n\x1a\n")) ok = DecodePng(bytes, &decoded, error);
    else if (StartsWith(bytes, "\xFF\xD8\xFF")) ok = DecodeJpeg(bytes, &decoded, error);
    else if (StartsWith(bytes, "BM")) ok = DecodeWithSdl(bytes, true, &decoded, error);
    else if (type == "TGA") ok = DecodeWithSdl(bytes, false, &decoded, error);
    else return Refuse(error, "not a BMP, JPG, PNG or TGA picture");
    if (ok) *out = std::move(decoded);
    return ok;
}

namespace {
bool EndsWith(const std::string& s, const char* tail) {
    const size_t n = std::strlen(tail);
    if (s.size() < n) return false;
    for (size_t k = 0; k < n; ++k)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + k])) != tail[k]) return false;
    return true;
}
}  // namespace

bool SaveImageRgba(const std::string& path, const RgbaImage& image, std::string* error) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        if (error) *error = "empty image";
        return false;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                                        image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        if (error) *error = SDL_GetError();
        return false;
    }
    int rc = -1;
    std::string why;
    if (EndsWith(path, ".png")) {
        rc = IMG_SavePNG(s, path.c_str());
        if (rc != 0) why = IMG_GetError();
    } else if (EndsWith(path, ".jpg") || EndsWith(path, ".jpeg")) {
        rc = IMG_SaveJPG(s, path.c_str(), 92);
        if (rc != 0) why = IMG_GetError();
    } else if (EndsWith(path, ".bmp")) {
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_BGR24, 0);
        rc = rgb ? SDL_SaveBMP(rgb, path.c_str()) : -1;
        if (rc != 0) why = SDL_GetError();
        if (rgb) SDL_FreeSurface(rgb);
    } else {
        why = "unknown image type of " + path;
    }
    SDL_FreeSurface(s);
    if (rc != 0 && error) *error = why;
    return rc == 0;
}

}  // namespace zembrol::platform
