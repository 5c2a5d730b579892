/*
 * Fills the catalogue with the tiles and backdrops of four worlds, then with the traffic. AddWorld
 * binds each tile's name to a builder, which makes a Site, reserves or narrows its ground where
 * needed, lets the place dress it and builds the model. Limits have to be set before the dressing
 * they apply to.
 */
#include "worlds/Traffic.h"
#include "worlds/tile/Site.h"

namespace {

constexpr int Variants = 3;
/// Props keep this far from a gateway.
constexpr float GatewayRoom = 2.5f;

Model Straight(const Place& place, const std::string& path, int variant) {
    Site site(place, place, path, variant);
    place.dress(site);
    return site.Build(false);
}

Model Transition(const Place& from, const Place& to, const std::string& path) {
    Site site(from, to, path, 0);
    site.Add(to.gateway(site.dice));
    // Both dressings share one site, so the range is set anew before each: an open place stops 2.5
    // short of the gateway in the middle, an enclosed one runs right up to it.
    site.Restrict(-HalfTile, from.enclosed ? 0 : -GatewayRoom);
    from.dress(site);
    site.Restrict(GatewayRoom, HalfTile);
    to.dress(site);
    return site.Build(false);
}

Model Start(const Place& place, const std::string& path) {
    Site site(place, place, path, 1);
    if (!place.enclosed) site.Add(place.gateway(site.dice));
    for (float x : {-4.0f, 4.0f}) site.Reserve(x, 0, 2);
    place.dress(site);
    return site.Build(false);
}

Model Home(const World& world, const std::string& path) {
    Site site(world.inner, world.inner, path, 0);
    // The menu camera stands at (7.55, 2.9, 9) and swoops from there to behind the hero.
    for (const Vec2& centre : {Vec2(5, 9), Vec2(4, 5)}) site.Reserve(centre.x, centre.y, 4);
    world.dressHome(site);
    // The radii grow to the left, 3.5, 4.5 and 5.75, so the circles overlap into one clearing from
    // x = -18.75 to -0.5.
    for (float x : {-4.0f, -8.0f, -13.0f}) site.Reserve(x, 9, 2.5f - x * 0.25f);
    site.Restrict(2, HalfTile);
    world.inner.dress(site);
    return site.Build(true);
}

void AddWorld(Catalogue& catalogue, const World& world) {
    const std::string folder = fmt::format("Worlds/{}/", world.name);
    const auto add = [&](const std::string& name, const std::function<Model(const std::string&)>& build) {
        catalogue.push_back({folder + name, std::bind(build, folder + name)});
    };
    catalogue.push_back({folder + "Backdrop", world.backdrop});
    add("Inner/HomeTile", [&](const std::string& path) { return Home(world, path); });

    const std::map<std::string, const Place*> sets{
        {"Inner", &world.inner}, {"Outer", &world.outer}, {"Park", &world.park}, {"Tunnel", &world.tunnel}};
    for (const auto& [set, place] : sets) {
        // The builders outlive this loop, so they capture a reference to the place itself, not the
        // loop's pointer, and take a copy of `variant`.
        const Place& here = *place;
        for (int variant = 0; variant < Variants; ++variant) {
            add(fmt::format("{}/StraightTile{}", set, variant + 1),
                [&here, variant](const std::string& path) { return Straight(here, path, variant); });
        }
        add(set + "/ResurectTile", [&](const std::string& path) { return Straight(here, path, 0); });
        add(set + "/StartTile", [&](const std::string& path) { return Start(here, path); });
        for (const auto& [nextSet, nextPlace] : sets) {
            // Every place leads to the inner one; a tunnel leads nowhere else, and no other place to itself.
            const Place& next = *nextPlace;
            // With only the tunnel enclosed, this leaves 4 + 3 + 3 + 1 = 11 transitions, one of
            // them from the inner place to itself.
            if (&next != &world.inner && (here.enclosed || &next == &here)) continue;
            add(set + "/TransitionTile" + nextSet,
                [&](const std::string& path) { return Transition(here, next, path); });
        }
    }
    // Worlds are told apart by address, so this one must arrive by reference and not as a copy.
    if (&world != &City) return;
    add("Tunnel/TransitionTileThemeCity",
        [&](const std::string& path) { return Transition(world.tunnel, world.inner, path); });
}

}  // namespace

void AddWorlds(Catalogue& catalogue) {
    for (const World* world : {&Islands, &Arctic, &Aztec, &City}) AddWorld(catalogue, *world);
    AddTraffic(catalogue);
}
