/*
 * Hangs a jetpack on the character's bone and switches it, its flames and the cape; when the
 * template is missing, the cape and the active flag still follow.
 */
#include "player/props/JetpackController.h"

#include "platform/core/Log.h"
#include "platform/scene/Template.h"

namespace {

constexpr const char* JetpackPath = "Powerups/Jetpack";
constexpr std::array<std::string_view, 5> BroadCharacters = {"Wrestler", "Robot", "Iron Avenger", "Monkey", "Clown"};
const Vec3 Mount{-0.037f, 0.149f, 0.06f}, BroadMount{-0.037f, 0.149f, 0.12f};

}  // namespace

void JetpackController::Setup() {
    if (!Template::Exists(JetpackPath))
        return Log::Error("JetpackController: loading the object at the path \"{}\" failed", JetpackPath);
    Jetpack = &Template::Load(JetpackPath).Instantiate(JetpackBone);
    // The object's name must match the list exactly. A "Robot" wears the jetpack at a z of 0.12, a
    // character not listed at 0.06.
    Jetpack->SetLocalPosition(std::ranges::count(BroadCharacters, Object().name) > 0 ? BroadMount : Mount);
    Jetpack->SetActive(false);
    m_Flames = Jetpack->Get<JetpackParticles>();
}

void JetpackController::SetShown(bool shown) {
    isActive = shown;
    if (Cape) Cape->SetActive(!shown);
    if (!Jetpack) return;
    Jetpack->SetActive(shown);
    // Flames left showing would flare again at the next pickup.
    if (shown) return;
    m_Flames->LeftFlame->SetActive(false);
    m_Flames->RightFlame->SetActive(false);
}

void JetpackController::Jump() const {
    if (!Jetpack) return;
    for (const auto& flame : {m_Flames->LeftFlame, m_Flames->RightFlame}) {
        // Switching an active object on again changes nothing, so each flame goes off first to
        // start afresh on every jump.
        flame->SetActive(false);
        flame->SetActive(true);
    }
}
