#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/pools/Pool.h"

namespace Vormex {

/// A pooled piece of UI that flies across the screen; it comes back to its pool opaque.
template <class Item>
class CanvasItem : public Component, public IPoolItem<Item> {
public:
    void Check(const Checker& check) override {
        check.That(_rectTransform && _canvasGroup, "a flying item needs a RectTransform and a CanvasGroup");
    }

    Ref<RectTransform> rectTransform() const { return _rectTransform; }
    Ref<CanvasGroup> canvasGroup() const { return _canvasGroup; }

    /// In real time; called off when the item is returned by hand before that.
    void ReturnAfter(float seconds) {
        const auto goBack = [this] { this->pool->Return(static_cast<Item*>(this)); };
        _pendingReturn = Tween::DelayedCall(this, seconds, goBack).Unscaled().Link(this->pool);
    }

    void ReturnItem() override {
        _pendingReturn.Kill();
        _canvasGroup->alpha = 1;
    }

private:
    OnSelf<RectTransform> _rectTransform{this};
    OnSelf<CanvasGroup> _canvasGroup{this};
    Tween _pendingReturn;
};

/// A flying item that always looks the same.
class CanvasAnimateItem : public CanvasItem<CanvasAnimateItem> {};

/// A flying item whose picture its taker chooses.
class CanvasIconAnimateItem : public CanvasItem<CanvasIconAnimateItem> {
public:
    void Describe(Fields& fields) override;
    void SetIcon(Ref<Sprite> sprite) { _image->sprite = sprite; }

private:
    Ref<Image> _image;
};

/// Hands out flying items of one kind.
template <class Item>
class CanvasItemPool : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("pool", _pool);
        fields.Optional("returnDelay", _returnDelay).AtLeast(0);
    }

    /// With `returnToPool` the item comes back by itself after the return delay.
    Ref<Item> Get(bool returnToPool) {
        const Ref<Item> item = _pool.Get();
        if (returnToPool) item->ReturnAfter(_returnDelay);
        return item;
    }

    void Return(Ref<Item> item) { item->pool->Return(item); }

protected:
    void OnCreate() override { _pool.Initialize(); }

private:
    MonoPool<Item> _pool;
    float _returnDelay = 0;
};

class CanvasAnimateItemPool : public CanvasItemPool<CanvasAnimateItem> {};
class CanvasIconAnimateItemPool : public CanvasItemPool<CanvasIconAnimateItem> {};

}  // namespace Vormex
