/*
 * Turns announced room types into looks: swapped materials or a label's colour. The base class
 * queues active senders in the order they announce and applies the type of the first; subclasses
 * choose which senders to follow and how a type is shown. When the queue runs empty nothing is
 * reset, so the last look stays until another sender announces.
 */
#include "game/rooms/RoomTypeAppearance.h"

#include "game/rooms/RoomView.h"
#include "game/rooms/RoomsSettings.h"

namespace GameCore {

REGISTER_TYPE(MeshMaterialsRoomTypeAppearance);
REGISTER_TYPE(RoomItemMaterialsValidator);
REGISTER_TYPE(RoomHintColorValidator);

void BaseRoomTypeAppearanceChanger::OnInjectComplete() {
    for (const Ref<RoomTypeSender>& sender : GetRelevantSenders()) {
        // Catches senders that announced before this object was listening.
        if (sender && sender->active()) AddSender(sender);
    }
}

Listeners BaseRoomTypeAppearanceChanger::GetListeners() {
    Listeners listeners;
    for (const Ref<RoomTypeSender>& sender : GetRelevantSenders()) {
        if (!sender) continue;
        listeners.Add(sender->onSetRoomType.On(this, &BaseRoomTypeAppearanceChanger::AddSender));
        listeners.Add(sender->onRemoveRoomType.On(this, &BaseRoomTypeAppearanceChanger::RemoveSender));
    }
    return listeners;
}

void BaseRoomTypeAppearanceChanger::AddSender(Ref<RoomTypeSender> sender) {
    if (!sender) return;
    _sendersQueue.push_back(sender);
    // If A announces Elite and then B announces Boss, Elite stays until A is removed; then B is at
    // the front and Boss is applied.
    if (_sendersQueue.size() == 1) SetRoomType(sender->roomType());
}

void BaseRoomTypeAppearanceChanger::RemoveSender(Ref<RoomTypeSender> sender) {
    const auto entry = std::ranges::find(_sendersQueue, sender);
    if (!sender || entry == _sendersQueue.end()) return;
    // Must be worked out before the erase, which invalidates the iterator.
    const bool wasHead = entry == _sendersQueue.begin();
    _sendersQueue.erase(entry);
    if (wasHead && !_sendersQueue.empty()) SetRoomType(_sendersQueue.front()->roomType());
}

BaseRoomTypeAppearanceChanger::Senders BaseRoomTypeAppearanceChanger::OwnRoomSender() const {
    const Ref<RoomView> room = GetObject()->FindInParents<RoomView>();
    // Outside a room the list is empty, and no sender is followed.
    return room ? Senders{room->roomTypeSender()} : Senders();
}

void BaseRoomTypeMaterialChanger::Check(const Checker& check) {
    RoomsSettings::Require(check);
}

void BaseRoomTypeMaterialChanger::SetRoomType(RoomType type) {
    const MaterialMapConfig& map = *RoomsSettings::data()->materialMapConfig;
    for (const Ref<MeshRenderer>& renderer : GetTargetRenderers()) {
        if (!renderer) continue;
        std::vector<Ref<Material>> materials = renderer->Materials();
        for (Ref<Material>& material : materials) {
            // The lookup starts from the material now on the renderer, which may itself be a
            // variant from an earlier change. Without a match the material is kept.
            if (const Ref<Material> variant = map.GetMaterial(material, type)) material = variant;
        }
        renderer->SetMaterials(std::move(materials));
    }
}

void MeshMaterialsRoomTypeAppearance::Describe(Fields& fields) {
    fields.Required("senders", _senders);
}

std::vector<Ref<MeshRenderer>> RoomItemMaterialsValidator::GetTargetRenderers() {
    // Searched on first use and then kept, so meshes added later are not coloured. The optional
    // tells "not searched yet" from "none found".
    if (!_childRenderers) _childRenderers = GetObject()->FindAllInChildren<MeshRenderer>();
    return *_childRenderers;
}

void RoomTypeColorMapping::Describe(Fields& fields) {
    fields.Required("roomType", roomType);
    fields.Required("color", color);
}

void RoomHintColorValidator::Describe(Fields& fields) {
    fields.Required("text", _text);
    fields.Required("colorMappings", _colorMappings);
}

void RoomHintColorValidator::SetRoomType(RoomType type) {
    const auto mapping = std::ranges::find(_colorMappings, type, &RoomTypeColorMapping::roomType);
    // A type without a mapping leaves the colour as it was; of duplicate mappings the first
    // counts.
    if (mapping != _colorMappings.end()) _text->color = mapping->color;
}

}  // namespace GameCore
