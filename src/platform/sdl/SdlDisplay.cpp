#include "platform/sdl/SdlDisplay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "core/Fault.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace cw {
namespace {

/// The system's drivers never free some of what they set up, and are unloaded before a suppression could name them.
/// The leak checker passes over what is allocated while one of these lives.
#ifdef __SANITIZE_ADDRESS__
using DriverLeakPardon = __lsan::ScopedDisabler;
#else
struct DriverLeakPardon {};
#endif

void check(bool succeeded, const char* failure) {
    if (!succeeded) throw Fault(std::string(failure) + ": " + SDL_GetError());
}

/// Whether the renderer draws on the processor: SDL's own renderer, or a GL whose renderer Mesa names as one of its
/// software rasterisers.
bool rendersInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    if (info.flags & SDL_RENDERER_SOFTWARE) return true;
    if (std::string_view(info.name).find("opengl") == std::string_view::npos || !SDL_GL_GetCurrentContext())
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned rendererName = 0x1F01;  // GL_RENDERER
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(rendererName)) : nullptr;
    if (!name) return false;
    const std::string_view text(name);
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "swrast"},
                               [&](const char* rasteriser) { return text.find(rasteriser) != text.npos; });
}

int pitchOf(const Bitmap& bitmap) {
    return bitmap.width * static_cast<int>(sizeof(Pixel));
}

class SdlTexture final : public Texture {
public:
    SdlTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width, int height)
        : handle(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height)) {
        check(handle, "Cannot make a texture");
        SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    }
    SdlTexture(const SdlTexture&) = delete;
    ~SdlTexture() override { SDL_DestroyTexture(handle); }

    void update(const Bitmap& part, int x, int y) override {
        if (part.pixels.empty()) return;
        const SDL_Rect area{x, y, part.width, part.height};
        SDL_UpdateTexture(handle, &area, part.pixels.data(), pitchOf(part));
    }

    SDL_Texture* const handle;
};

SDL_Vertex toSdl(const Vertex& vertex) {
    // SDL drops a whole batch for one coordinate that rounding has pushed off the texture.
    return {{vertex.x, vertex.y},
            {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a},
            {std::clamp(vertex.u, 0.0f, 1.0f), std::clamp(vertex.v, 0.0f, 1.0f)}};
}

SDL_Rect pixelsCoveredBy(const DrawList& frame, std::span<const DrawList::Batch> batches) {
    std::vector<SDL_Point> points;
    for (int i = batches.front().firstIndex; i < batches.back().firstIndex + batches.back().indexCount; ++i) {
        const Vertex& vertex = frame.vertices[frame.indices[i]];
        points.push_back({static_cast<int>(vertex.x), static_cast<int>(vertex.y)});
    }
    SDL_Rect area{};
    SDL_EnclosePoints(points.data(), static_cast<int>(points.size()), nullptr, &area);
    return area;
}

}  // namespace

SdlDisplay::VideoSystem::VideoSystem(const std::string& drivers) {
    [[maybe_unused]] const DriverLeakPardon pardon{};
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    check(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "Cannot open the display");
}

SdlDisplay::SdlDisplay(const std::string& drivers, const WindowSettings& settings, Uint32 windowFlags,
                       Uint32 rendererFlags)
    : video(drivers) {
    [[maybe_unused]] const DriverLeakPardon pardon{};
    // A window opens at its size. Where the desktop leaves no room for that, it fills the room there is in the
    // desktop's own shape, as far as the game can be shown in it: a 4:3 screen shows the game's 4:3 view.
    int width = settings.width;
    int height = settings.height;
    SDL_Rect room{};
    const bool hasRoom = SDL_GetDisplayUsableBounds(0, &room) == 0 && room.w > 0 && room.h > 0;
    if (hasRoom && (room.w < width || room.h < height)) {
        const double shape =
            std::clamp(static_cast<double>(room.w) / room.h, settings.minAspectRatio, settings.maxAspectRatio);
        width = static_cast<int>(std::floor(std::min<double>(room.w, room.h * shape)));
        height = static_cast<int>(std::floor(std::min<double>(room.h, width / shape)));
    }
    sdlWindow.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                     height, windowFlags));
    check(sdlWindow != nullptr, "Cannot open a window");
    renderer.reset(SDL_CreateRenderer(window(), -1, rendererFlags));
    check(renderer != nullptr, "Cannot draw in the window");
    isSoftware = rendersInSoftware(renderer.get());
}

Vec2 SdlDisplay::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

std::unique_ptr<Texture> SdlDisplay::createTexture(const Bitmap& bitmap) {
    auto texture = std::make_unique<SdlTexture>(renderer.get(), SDL_TEXTUREACCESS_STATIC, std::max(bitmap.width, 1),
                                                std::max(bitmap.height, 1));
    texture->update(bitmap, 0, 0);
    return texture;
}

void SdlDisplay::present(const DrawList& frame) {
    [[maybe_unused]] const DriverLeakPardon pardon{};
    render(frame);
    SDL_RenderPresent(renderer.get());
}

Bitmap SdlDisplay::capture(const DrawList& frame, Vec2 size) {
    [[maybe_unused]] const DriverLeakPardon pardon{};
    Bitmap picture(static_cast<int>(size.x), static_cast<int>(size.y));
    const SdlTexture target(renderer.get(), SDL_TEXTUREACCESS_TARGET, picture.width, picture.height);
    check(SDL_SetRenderTarget(renderer.get(), target.handle) == 0, "Cannot take a picture");
    render(frame);
    const int result =
        SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), pitchOf(picture));
    SDL_SetRenderTarget(renderer.get(), nullptr);
    check(result == 0, "Cannot take a picture");
    return picture;
}

void SdlDisplay::render(const DrawList& frame) {
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer.get());
    for (auto first = frame.batches.begin(); first != frame.batches.end();) {
        const int group = first->group.id;
        if (group == 0) {
            renderBatch(frame, *first++);
            continue;
        }
        const auto end =
            std::find_if(first, frame.batches.end(), [group](const auto& batch) { return batch.group.id != group; });
        renderGroup(frame, {first, end});
        first = end;
    }
}

void SdlDisplay::renderGroup(const DrawList& frame, std::span<const DrawList::Batch> batches) {
    SDL_Rect whole{};
    SDL_GetRendererOutputSize(renderer.get(), &whole.w, &whole.h);
    const SDL_Rect covered = pixelsCoveredBy(frame, batches);
    SDL_Rect area;
    if (!SDL_IntersectRect(&covered, &whole, &area)) return;

    SDL_Texture* const target = SDL_GetRenderTarget(renderer.get());
    SDL_SetRenderTarget(renderer.get(), sheetOfSize(whole.w, whole.h));
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_RenderFillRect(renderer.get(), &area);
    for (const DrawList::Batch& batch : batches) renderBatch(frame, batch);

    SDL_SetRenderTarget(renderer.get(), target);
    const auto opacity = static_cast<Uint8>(std::lround(batches.front().group.alpha * SDL_ALPHA_OPAQUE));
    SDL_SetTextureAlphaMod(sheet.get(), opacity);
    if (sheetIsPremultiplied) SDL_SetTextureColorMod(sheet.get(), opacity, opacity, opacity);
    SDL_RenderCopy(renderer.get(), sheet.get(), &area, &area);
}

SDL_Texture* SdlDisplay::sheetOfSize(int width, int height) {
    SDL_Point size{};
    if (sheet) SDL_QueryTexture(sheet.get(), nullptr, nullptr, &size.x, &size.y);
    if (size.x != width || size.y != height) {
        sheet.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
        check(sheet != nullptr, "Cannot make a texture");
        // Blending on to the clear sheet leaves its colours already multiplied by their coverage, so laying it on the
        // frame as plain colours would take that coverage twice: a half-covered pixel came out half as bright, and one
        // that something additive lit up, while the sheet was clear there, not at all. SDL's own renderer cannot lay
        // it on so, and keeps that fault.
        const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        sheetIsPremultiplied = SDL_SetTextureBlendMode(sheet.get(), premultiplied) == 0;
        if (!sheetIsPremultiplied) SDL_SetTextureBlendMode(sheet.get(), SDL_BLENDMODE_BLEND);
    }
    return sheet.get();
}

void SdlDisplay::renderBatch(const DrawList& frame, const DrawList::Batch& batch) {
    // SDL checks every vertex it is given on every call, so each batch hands over only its own.
    corners.clear();
    for (int i = 0; i < batch.indexCount; ++i) {
        corners.push_back(toSdl(frame.vertices[frame.indices[batch.firstIndex + i]]));
    }

    const SDL_BlendMode mode = batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_Texture* texture = batch.texture ? static_cast<const SdlTexture*>(batch.texture)->handle : nullptr;
    if (texture) {
        SDL_SetTextureBlendMode(texture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(renderer.get(), mode);
    }
    SDL_RenderGeometry(renderer.get(), texture, corners.data(), batch.indexCount, nullptr, 0);
}

}  // namespace cw
