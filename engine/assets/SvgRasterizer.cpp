/*
 * Opens an SVG through librsvg, works out its size, draws it into a Cairo surface and converts the
 * result to RGBA bytes. Both public methods open the file afresh and keep nothing between calls.
 * They share the same size rule, so a picture's reported size and its rasterised size agree up to
 * the scale and rounding. Failures come back as an empty optional.
 */
#include "engine/assets/SvgRasterizer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// RsvgHandle is a GObject, so it is released by dropping its reference, not with delete.
struct HandleDeleter {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
using HandlePtr = std::unique_ptr<RsvgHandle, HandleDeleter>;

HandlePtr Open(const std::string& path, const char* caller) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
    if (!handle) {
        Log::Warning(std::string(caller) + ": cannot read " + path + ": " + (error ? error->message : "unknown error"));
        if (error) g_error_free(error);
        return nullptr;
    }
    return HandlePtr(handle);
}

// Sizes in absolute units win over the view box. A picture with neither, or with a zero side, has
// no size, and Rasterize then refuses it.
std::optional<SvgRasterizer::Size> SizeOf(RsvgHandle* handle) {
    gdouble w = 0, h = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) && w > 0 && h > 0) {
        return SvgRasterizer::Size{static_cast<float>(w), static_cast<float>(h)};
    }
    // No absolute size: fall back to the view box.
    gboolean hasW = FALSE, hasH = FALSE, hasViewBox = FALSE;
    RsvgLength lw, lh;
    RsvgRectangle viewBox;
    rsvg_handle_get_intrinsic_dimensions(handle, &hasW, &lw, &hasH, &lh, &hasViewBox, &viewBox);
    if (hasViewBox && viewBox.width > 0 && viewBox.height > 0) {
        return SvgRasterizer::Size{static_cast<float>(viewBox.width), static_cast<float>(viewBox.height)};
    }
    return std::nullopt;
}

}  // namespace

std::optional<SvgRasterizer::Size> SvgRasterizer::IntrinsicSize(const std::string& path) {
    HandlePtr handle = Open(path, "SvgRasterizer.IntrinsicSize");
    if (!handle) return std::nullopt;
    return SizeOf(handle.get());
}

std::optional<SvgRasterizer::Image> SvgRasterizer::Rasterize(const std::string& path, float scale) {
    HandlePtr handle = Open(path, "SvgRasterizer.Rasterize");
    if (!handle) return std::nullopt;
    const auto size = SizeOf(handle.get());
    if (!size || !(scale > 0.0f)) {
        Log::Warning("SvgRasterizer.Rasterize: " + path + " has no usable size");
        return std::nullopt;
    }
    Image image;
    // The small allowance keeps float noise from adding a pixel: 100.0005 gives 100, while 100.5
    // still gives 101.
    image.width = std::max(1, static_cast<int>(std::ceil(size->width * scale - 1e-3f)));
    image.height = std::max(1, static_cast<int>(std::ceil(size->height * scale - 1e-3f)));
    // Checked before the surface and the pixel buffer are allocated, so an oversized picture costs
    // no memory.
    if (image.width > 8192 || image.height > 8192) {
        Log::Warning("SvgRasterizer.Rasterize: " + path + " is too large at this scale");
        return std::nullopt;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    cairo_t* cr = cairo_create(surface);
    // The viewport keeps the unrounded size, so rounding up the surface does not stretch the
    // picture; the remainder stays transparent.
    const RsvgRectangle viewport{0.0, 0.0, size->width * static_cast<double>(scale), size->height * static_cast<double>(scale)};
    GError* error = nullptr;
    const bool ok = rsvg_handle_render_document(handle.get(), cr, &viewport, &error);
    cairo_destroy(cr);
    if (!ok) {
        Log::Warning("SvgRasterizer.Rasterize: cannot render " + path + ": " + (error ? error->message : "unknown error"));
        if (error) g_error_free(error);
        cairo_surface_destroy(surface);
        return std::nullopt;
    }
    // Cairo requires a flush before its pixels are read directly.
    cairo_surface_flush(surface);
    // Cairo keeps premultiplied native-endian ARGB words; we hand out straight RGBA bytes.
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    image.rgba.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4u);
    for (int y = 0; y < image.height; ++y) {
        // Rows are stepped by Cairo's stride, which may be wider than the pixels; the output rows
        // are packed tight.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        uint8_t* out = image.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(image.width) * 4u;
        for (int x = 0; x < image.width; ++x, out += 4) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            out[3] = static_cast<uint8_t>(a);
            // A fully transparent pixel has no colour to recover, and dividing by its alpha would
            // be a division by zero.
            if (a == 0) {
                out[0] = out[1] = out[2] = 0;
                continue;
            }
            // Undoes the premultiplication, with a / 2 added to round to nearest: red 64 at alpha
            // 128 gives (16320 + 64) / 128 = 128. The cap covers a channel larger than its alpha.
            out[0] = static_cast<uint8_t>(std::min<uint32_t>(255, (((p >> 16) & 0xFF) * 255 + a / 2) / a));
            out[1] = static_cast<uint8_t>(std::min<uint32_t>(255, (((p >> 8) & 0xFF) * 255 + a / 2) / a));
            out[2] = static_cast<uint8_t>(std::min<uint32_t>(255, ((p & 0xFF) * 255 + a / 2) / a));
        }
    }
    cairo_surface_destroy(surface);
    return image;
}

}  // namespace engine
