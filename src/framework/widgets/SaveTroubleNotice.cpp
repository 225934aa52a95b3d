/*
 * Shows save trouble as a panel that slides and fades. Each late frame compares the disk's current
 * trouble with the one last told; a change is recorded with its time, and the label and icons
 * follow. Opacity and place are then worked out afresh from that time, so a notice goes on in the
 * next scene from the point it had reached.
 */
#include "framework/widgets/SaveTroubleNotice.h"

namespace Vormex {

REGISTER_TYPE(SaveTroubleNotice);

namespace {

/// What was told, for the whole run: a new scene goes on with the notice of the last one.
struct Told {
    SaveDisk::Trouble trouble = SaveDisk::Trouble::None;
    /// On the unscaled clock; none before the first notice.
    double since = -1;
};

}  // namespace

std::string SaveTroubleNotice::TextOf(SaveDisk::Trouble trouble) {
    using enum SaveDisk::Trouble;
    switch (trouble) {
        case None: return "Progress is saved again.";
        case Full: return "Progress can't be saved: the disk is full.";
        case ReadOnly: return "Progress can't be saved: the disk is read-only.";
        case NotAllowed: return "Progress can't be saved: the game may not write there.";
        case Failing: break;
    }
    return "Progress can't be saved: the disk reports errors.";
}

void SaveTroubleNotice::Describe(Fields& fields) {
    fields.Required("panel", _panel);
    fields.Required("label", _label);
    fields.Required("troubleIcon", _troubleIcon);
    fields.Required("savedIcon", _savedIcon);
    fields.Optional("slide", _slide).AtLeast(0);
}

void SaveTroubleNotice::Check(const Checker& check) {
    // Show uses this group every frame without a null test, so a panel that lacks one is refused
    // here.
    const Ref<CanvasGroup> fade = _panel->GetObject()->Find<CanvasGroup>();
    check.That(fade.Get() != nullptr, "the panel needs a CanvasGroup to fade it");
    check.That(!fade || !fade->blocksTouches, "the panel must let touches through to what the player steers");
}

void SaveTroubleNotice::OnCreate() {
    // Must be read before Show moves the panel, as each offset is measured from it.
    _restingPlace = _panel->AnchoredPosition();
    // OnLateFrame speaks only on a change, so a new scene has to repeat the last message here.
    Say(Run::Get<Told>().trouble);
    Show();
}

void SaveTroubleNotice::OnLateFrame() {
    Told& told = Run::Get<Told>();
    const SaveDisk::Trouble now = Run::Get<SaveDisk>().CurrentTrouble();
    if (now != told.trouble) {
        told = {now, Time::UnscaledNow()};
        Say(now);
    }
    Show();
}

void SaveTroubleNotice::Say(SaveDisk::Trouble trouble) {
    _label->text = TextOf(trouble);
    _troubleIcon->SetActive(trouble != SaveDisk::Trouble::None);
    _savedIcon->SetActive(trouble == SaveDisk::Trouble::None);
}

void SaveTroubleNotice::Show() {
    const Told& told = Run::Get<Told>();
    const float seconds = told.trouble == SaveDisk::Trouble::None ? SavedSeconds : TroubleSeconds;
    // Before the first notice the time counts as fully elapsed, which gives 0 below and hides the
    // panel.
    const auto shown = static_cast<float>(told.since < 0 ? seconds : Time::UnscaledNow() - told.since);
    // Slides in, stays, and slides out again.
    const float in = Clamp01(std::min(shown, seconds - shown) / SlideSeconds);
    // At 0.1 s of a 5 s notice, in is 0.1 / 0.25 = 0.4; with a slide of 24 the panel is 14.4 off
    // its place. At 4.9 s it is the same, and past 5 s it is clamped to 0.
    _panel->GetObject()->Find<CanvasGroup>()->alpha = in;
    _panel->SetAnchoredPosition(_restingPlace + Vec2(0, (1 - in) * _slide));
}

}  // namespace Vormex
