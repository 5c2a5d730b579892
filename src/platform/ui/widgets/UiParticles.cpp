/*
 * Draws bursts and endless flows of particles without storing any of them. Play records a start
 * time and a seed; at each drawing, Draw derives a seed and an age for every particle, and LookAt
 * computes its pose from these. Styles are read from data once and shared between all widgets that
 * name them. PlayFor adds a routine that hides the object later, while Stop just clears the start
 * time, on which IsPlaying and so Draw depend.
 */
#include "platform/ui/widgets/UiParticles.h"

#include <bit>
#include <map>
#include <random>

#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/drawing/Pictures.h"
#include "platform/ui/drawing/Shapes.h"
#include "platform/ui/layout/Styles.h"

/// Each pair is the least and the most that a particle draws.
struct ParticleStyle {
    /// An icon, or empty for scraps of paper.
    std::string sprite;
    // Given out in turn by the particle's index; StyleNamed puts in white when there are none, so
    // that Draw can take the remainder by their number.
    std::vector<Colour> colours;
    int count = 0;
    float life = 1;
    // The direction is in degrees, counterclockwise from the right.
    Vec2 speed, direction, size, spin;
    float gravity = 0, drag = 0;
    /// A looping style fills the rectangle; the others burst from its middle.
    bool loops = false;
    /// Grows and shrinks over its life, where others only shrink at the end.
    bool twinkles = false;
};

namespace {

// The share of its life, at the end, in which a particle shrinks.
constexpr float ShrinkingShare = 0.3f;
constexpr float FlutterRate = 9;

const ParticleStyle& StyleNamed(const std::string& name) {
    // Entries of a std::map stay where they are as others are added, so the returned reference
    // remains valid.
    static std::map<std::string, ParticleStyle> styles;
    if (const auto known = styles.find(name); known != styles.end()) return known->second;
    const Json& json = Styles::Get("particles", name);
    ParticleStyle style{.sprite = json["sprite"].AsText(),
                        .count = json["count"].AsInt(),
                        .life = json["life"].AsFloat(1),
                        .speed = json["speed"].AsVec2(),
                        .direction = json["direction"].AsVec2({0, 360}),
                        .size = json["size"].AsVec2(),
                        .spin = json["spin"].AsVec2(),
                        .gravity = json["gravity"].AsFloat(),
                        .drag = json["drag"].AsFloat(),
                        .loops = json["loop"].AsBool(),
                        .twinkles = json["twinkle"].AsBool()};
    for (const Json& colour : json["colours"].Items()) style.colours.push_back(Styles::GetColour(colour.AsText()));
    if (style.colours.empty()) style.colours.push_back(Colour::White);
    return styles[name] = std::move(style);
}

/// A particle's whole flight follows from its seed, so nothing is kept or stepped between draws.
Look LookAt(const ParticleStyle& style, Rect area, std::uint32_t seed, float age) {
    // Neighbouring particles have consecutive seeds, from which this generator would draw nearly
    // the same first numbers; the mixing sets them apart.
    std::minstd_rand generator(std::rotl(seed * 0x9e3779b1u, 15) * 0x85ebca6bu);
    // Each call takes the next number, so the order of the draws is part of the result: a new one
    // in the middle changes all that come after it.
    const auto draw = [&](Vec2 range) {
        return Lerp(range.x, range.y, static_cast<float>(generator()) / static_cast<float>(generator.max()));
    };

    Vec2 start = area.Centre();
    for (int axis = 0; style.loops && axis < 2; ++axis) start[axis] = draw({area.Min()[axis], area.Max()[axis]});
    const float heading = glm::radians(draw(style.direction));
    // The time that counts for the distance when the speed decays exponentially. With a drag of 2
    // it is 0.43 after one second and never reaches 0.5.
    const float carried = style.drag > 0 ? (1 - std::exp(-style.drag * age)) / style.drag : age;
    const Vec2 flown = Vec2(std::cos(heading), std::sin(heading)) * draw(style.speed) * carried;
    // Particles last 70 to 100 percent of the style's life, so they don't vanish together. Past 1
    // the growth below is 0.
    const float spent = age / (style.life * draw({0.7f, 1}));
    // At 0.85 of its life a particle that does not twinkle has half its size: 0.15 / 0.3.
    const float growth = style.twinkles ? std::sin(Pi * Clamp01(spent)) : Clamp01((1 - spent) / ShrinkingShare);

    Look look{.offset = start + flown - Vec2(0, style.gravity * age * age / 2),
              .scale = Vec2(draw(style.size) * growth)};
    // The added 1 gives particles different angles from the very start, not just different rates
    // of turning.
    look.turn = draw(style.spin) * (age + 1);
    // A changing height makes a flat scrap seem to tumble; the random phase keeps the scraps out
    // of step.
    if (style.sprite.empty()) look.scale.y *= 0.6f * std::cos(FlutterRate * age + draw({0, Pi}));
    return look;
}

}  // namespace

UiParticles::UiParticles(const std::string& styleName) : m_Style(StyleNamed(styleName)) {}

void UiParticles::OnEnabled() {
    if (playsWhenShown) Play();
}

void UiParticles::Play() {
    // Otherwise the routine of an earlier PlayFor would hide this new run halfway.
    m_Hiding.Stop();
    SetActive(true);
    m_StartTime = Time::RealNow();
    // Fixed for the whole run, so that a particle keeps its path from one drawing to the next.
    // Runs begun in different frames look different.
    m_Seed = static_cast<unsigned>(Time::FrameCount());
}

void UiParticles::PlayFor(float seconds) {
    Play();
    // After Play, which stops whatever routine is held here.
    m_Hiding = StartRoutine(HideAfter(seconds));
}

Routine UiParticles::HideAfter(float seconds) {
    co_await RealSeconds(seconds);
    SetActive(false);
}

void UiParticles::Stop() {
    m_StartTime.reset();
}

bool UiParticles::IsPlaying() const {
    // A burst ends by itself after one life, a loop when it is stopped.
    return m_StartTime && (m_Style.loops || Time::RealNow() - *m_StartTime < m_Style.life);
}

void UiParticles::Draw(Brush& brush) {
    if (!IsPlaying()) return;
    constexpr Rect Unit{-0.5f, -0.5f, 1, 1};
    std::optional<Atlas::Region> picture;
    if (Pictures::Exists(m_Style.sprite)) {
        // Made for the largest size in the style, so that particles are scaled down rather than
        // up.
        picture = Pictures::Get(m_Style.sprite,
                                m_Style.size.y * Canvas::Scale() / Pictures::NaturalSize(m_Style.sprite).x, false);
    }
    for (int i = 0; i < m_Style.count; ++i) {
        // Spreads a loop's births over one life: of 10 particles with a life of 2 seconds, number
        // 3 first appears after 0.6 seconds.
        const float stagger = m_Style.loops ? static_cast<float>(i) / static_cast<float>(m_Style.count) : 0;
        const float lives = (Time::RealNow() - *m_StartTime) / m_Style.life - stagger;
        if (lives < 0) continue;
        // A new life brings a new seed and so a new path. With 10 particles, each round takes up
        // its own block of ten seeds, so none is shared within a run.
        const unsigned seed = (m_Seed + FloorToInt(lives)) * m_Style.count + i;
        Brush particle = brush;
        particle.placement.rect = Unit;
        // The pose turns the unit square into the particle, while the area it flies from is still
        // the widget's rectangle.
        particle.placement.Apply(LookAt(m_Style, brush.placement.rect, seed, Repeat(lives, 1) * m_Style.life));
        const Colour tint = colour * m_Style.colours[i % m_Style.colours.size()];
        picture ? particle.Quad(*picture, Unit, tint, tint) : Shapes::DrawRectangle(particle, Unit, tint);
    }
}
