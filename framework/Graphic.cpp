/*
 * Implements drawing, stored-data reading and cloning for the bitmap and icon graphics, and the
 * lazy loading behind Picture. The base ReadStoredData always throws with the type's name, while
 * BitmapGraphic decodes through core::ReadStoredBitmapData. Picture runs its loader at most once,
 * on the first call that needs the graphic, and only a bitmap graphic can be copied into a Bitmap.
 */
#include "Graphic.h"

#include "core/StoredPicture.h"

#include <stdexcept>

namespace fw {

void Graphic::ReadStoredData(std::span<const std::uint8_t>) {
    throw std::runtime_error("Stored data of " + TypeName() + " cannot be read");
}

void BitmapGraphic::Draw(Canvas& canvas, const RECT& r) const {
    canvas.StretchDraw(r, bitmap_);
}

void BitmapGraphic::ReadStoredData(std::span<const std::uint8_t> data) {
    core::BitmapReadResult result = core::ReadStoredBitmapData(data);
    if (auto* error = std::get_if<core::BitmapReadError>(&result))
        throw std::runtime_error(error->message);
    // A decode that gives neither an error nor a bitmap clears the held bitmap, leaving an empty
    // picture.
    if (auto* decoded = std::get_if<core::DecodedBitmap>(&result))
        bitmap_.LoadDecoded(*decoded);
    else
        bitmap_.Clear();
}

IconGraphic::IconGraphic(HICON icon) : icon_(icon) {
    ICONINFO info{};
    if (icon && ::GetIconInfo(icon, &info)) {
        UniqueBitmap mask(info.hbmMask), color(info.hbmColor);
        BITMAP bm{};
        ::GetObjectW(mask.get(), sizeof bm, &bm);
        width_ = bm.bmWidth;
        // A monochrome icon has no colour bitmap, and its mask stacks the AND and XOR halves; for
        // example, a 32x64 mask means a 32x32 icon.
        height_ = color ? bm.bmHeight : bm.bmHeight / 2;
    }
}

void IconGraphic::Draw(Canvas& canvas, const RECT& r) const {
    ::DrawIconEx(canvas.Handle(), r.left, r.top, icon_.get(), r.right - r.left, r.bottom - r.top, 0, nullptr,
                 DI_NORMAL);
}

std::unique_ptr<Graphic> IconGraphic::Clone() const {
    // CopyIcon gives the clone its own handle, since each IconGraphic owns its icon.
    return std::make_unique<IconGraphic>(::CopyIcon(icon_.get()));
}

Graphic* Picture::Loaded() const noexcept {
    if (loader_) {
        // Taken first: a load runs once, whatever its outcome.
        auto load = std::move(loader_);
        loader_ = nullptr;
        try {
            // A null or throwing load leaves graphic_ empty, and later calls return null without
            // loading again.
            graphic_ = load();
        } catch (...) {
            graphic_.reset(); // as a picture that was never there
        }
    }
    return graphic_.get();
}

void Picture::CopyToBitmap(Bitmap& bmp) const {
    if (!Loaded()) {
        bmp.Clear();
        return;
    }
    if (auto* b = dynamic_cast<const BitmapGraphic*>(graphic_.get())) {
        bmp.Assign(b->GetBitmap());
        return;
    }
    throw std::runtime_error("Cannot assign a " + graphic_->TypeName() + " to a TBitmap");
}

} // namespace fw
