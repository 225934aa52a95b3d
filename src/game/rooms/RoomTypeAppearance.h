#pragma once

#include <optional>

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/rooms/RoomType.h"

namespace GameCore {

/// Something that can take on the look of a room type.
class IRoomTypeAppearance {
public:
    virtual ~IRoomTypeAppearance() = default;
    virtual void SetRoomType(RoomType type) = 0;
};

/// Follows some senders, and shows the type of the one that has been announcing longest.
class BaseRoomTypeAppearanceChanger : public InjectableMono, public IRoomTypeAppearance {
public:
    void AddSender(Ref<RoomTypeSender> sender);
    void RemoveSender(Ref<RoomTypeSender> sender);

protected:
    using Senders = std::vector<Ref<RoomTypeSender>>;

    virtual Senders GetRelevantSenders() const = 0;
    /// The sender of the room this stands in, if it stands in one.
    Senders OwnRoomSender() const;

    void OnInjectComplete() override;
    Listeners GetListeners() override;

private:
    Senders _sendersQueue;
};

/// Shows a room type by swapping materials for their variants in the rooms' material map.
class BaseRoomTypeMaterialChanger : public BaseRoomTypeAppearanceChanger {
public:
    void Check(const Checker& check) override;
    void SetRoomType(RoomType type) override;

protected:
    virtual std::vector<Ref<MeshRenderer>> GetTargetRenderers() = 0;
};

/// Colours one mesh of the location after the rooms beside it.
class MeshMaterialsRoomTypeAppearance : public BaseRoomTypeMaterialChanger {
public:
    void Describe(Fields& fields) override;

protected:
    Senders GetRelevantSenders() const override { return _senders; }
    std::vector<Ref<MeshRenderer>> GetTargetRenderers() override { return {_meshRenderer}; }

private:
    Senders _senders;
    OnSelf<MeshRenderer> _meshRenderer{this};
};

/// Colours every mesh on and below its object after the room it stands in.
class RoomItemMaterialsValidator : public BaseRoomTypeMaterialChanger {
protected:
    Senders GetRelevantSenders() const override { return OwnRoomSender(); }
    std::vector<Ref<MeshRenderer>> GetTargetRenderers() override;

private:
    std::optional<std::vector<Ref<MeshRenderer>>> _childRenderers;
};

struct RoomTypeColorMapping {
    void Describe(Fields& fields);

    RoomType roomType = RoomType::Default;
    Color color;
};

/// Colours a hint's label after the room it stands in.
class RoomHintColorValidator : public BaseRoomTypeAppearanceChanger {
public:
    void Describe(Fields& fields) override;
    void SetRoomType(RoomType type) override;

protected:
    Senders GetRelevantSenders() const override { return OwnRoomSender(); }

private:
    Ref<Text> _text;
    std::vector<RoomTypeColorMapping> _colorMappings;
};

}  // namespace GameCore
