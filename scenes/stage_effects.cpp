#include "scenes/stage_effects.h"

#include <algorithm>

#include "content/art_kit.h"
#include "scenes/pieces/groups.h"

namespace qm::scenes {

namespace {

// One effect on a scene's timeline: its class, the scene frames it plays over, where and how
// large. It stands at an offset from what it belongs to, the scene's child of that name or
// class where the effect begins (none: in level units). `held` effects wait for a play, which
// their holder gives them.
struct Effect {
  std::string_view scene, on, cls;
  int from, to;
  double dx, dy, scale = 1;
  bool held = false;
};

constexpr std::string_view kKiller = "killer_1", kSawBody = "killer_killed_chainsaw__864";

constexpr Effect kEffects[] = {
    // Kill 2: each blast of the torch sets the killer alight (the flames kept on his head and
    // chest), blood spurts from his burnt chest once each flame has drawn back off it, and he
    // smokes.
    {"anim_2", kKiller, "fireSerial5_226", 368, 424, -5, -106, 0.4},
    {"anim_2", kKiller, "fireSerial5_226", 372, 424, -8, -72, 0.45},
    {"anim_2", kKiller, "newBasementFire14_27", 486, 565, -5, -95, 0.9},
    {"anim_2", kKiller, "fireSerial5_226", 615, 691, -5, -102, 0.4},
    {"anim_2", kKiller, "fireSerial5_226", 619, 691, -8, -68, 0.45},
    {"anim_2", kKiller, "newBasementFire14_27", 752, 826, -5, -95, 0.9},
    {"anim_2", kKiller, "Symbol287_571", 826, 925, 0, -130, 1.4, true},
    {"anim_2", kKiller, "BloodType_6_530", 424, 485, -16, -64, 0.6},  // his burnt chest
    {"anim_2", kKiller, "BloodType_6_530", 565, 614, -16, -64, 0.6},
    {"anim_2", kKiller, "BloodType_6_530", 691, 751, -16, -64, 0.6},
    // Kill 7: the tar splashes on him and drips, twice, each drop gone once it lands (the flames
    // the torch sets on him are his clip's); he dies burning, the flames dying down on him as he
    // smokes.
    {"anim_7", kKiller, "Symbol305_639", 522, 546, 0, -90, 0.7, true},
    {"anim_7", kKiller, "tarDropsMc_2_654", 524, 564, -10, -90, 0.5},
    {"anim_7", kKiller, "tarDropsMc_2_654", 530, 570, 0, -110, 0.5},
    {"anim_7", kKiller, "tarDropsMc_2_654", 538, 578, 0, -60, 0.5},
    {"anim_7", kKiller, "fireSerial2_227", 1156, 1215, 20, -20, 0.6},
    {"anim_7", kKiller, "Symbol317_668", 1156, 1185, 20, -24, 0.45},
    {"anim_7", kKiller, "Symbol261_505", 1156, 1228, 40, -30, 0.8},
    {"anim_7", kKiller, "tarDropsMc_2_654", 1129, 1169, -10, -90, 0.5},
    {"anim_7", kKiller, "tarDropsMc_2_654", 1135, 1175, 0, -65, 0.5},
    // Kill 9: the first turn of the vice hurts.
    {"anim_9", {}, "Symbol236_913", 60, 100, 1320, 400},
    // Kill 13: the machete's blow on his neck (Lisa's frame 59, scene frame 465).
    {"anim_13", kKiller, "Symbol345_1095", 465, 490, -22, -112},
    {"anim_13", kKiller, "BloodSpark_10_464", 466, 476, -22, -110},  // only as it strikes
    // Kill 14: his own saw bites into his chest as he lies under it, blood spurting from the
    // cut; then Lisa's saw bites there, sparks and blood flying, the spurts failing as he dies.
    {"anim_14", kSawBody, "Symbol216_867", 552, 679, 28, -22},
    {"anim_14", kSawBody, "bloodJetMc_1_702", 556, 679, 28, -20, 0.7},
    {"anim_14", kKiller, "Symbol349_1086", 743, 776, 30, -22, 1, true},
    {"anim_14", kKiller, "Symbol216_867", 744, 776, 28, -22},
    {"anim_14", kKiller, "bloodJetDying", 746, 776, 28, -20, 0.8},
    // Kill 16: sparks at each jolt; once his head has burnt (its flames are the head's own),
    // the smoke.
    {"anim_16", kKiller, "Symbol252_758", 201, 260, -25, -120},
    {"anim_16", kKiller, "Symbol357_1087", 205, 236, -10, -90, 1, true},
    {"anim_16", kKiller, "Symbol252_758", 458, 520, -30, -115},
    {"anim_16", kKiller, "Symbol357_1087", 460, 491, -40, -80, 1, true},
    {"anim_16", kKiller, "Symbol308_643", 663, 700, -34, -124, 1.5, true},
    {"anim_16", kKiller, "Symbol320_641", 670, 752, -34, -130, 1.2, true},
    // Kill 17: sparks off the first blow, blood as each limb comes off: a splash at the cut
    // until the scene waits on her, then the stump spurts, weaker each time, and stops.
    {"anim_17", kKiller, "Symbol212_491", 256, 262, -6, -90},
    {"anim_17", kKiller, "BloodSpark_40_465", 256, 297, -6, -92},
    {"anim_17", kKiller, "Symbol277_938", 520, 526, -6, -98, 1, true},
    {"anim_17", kKiller, "Symbol277_938", 577, 583, -2, -96, 1, true},
    {"anim_17", kKiller, "Symbol277_938", 665, 670, -6, -58, 1, true},
    {"anim_17", kKiller, "Symbol277_938", 735, 739, -2, -56, 1, true},
    {"anim_17", kKiller, "BloodType_6_part2__204", 520, 526, -6, -104},
    {"anim_17", kKiller, "BloodType_6_part2__204", 577, 583, -2, -102},
    {"anim_17", kKiller, "bloodJetDying", 521, 540, -6, -98, 0.25},
    {"anim_17", kKiller, "bloodJetDying", 578, 597, -2, -96, 0.25},
    {"anim_17", kKiller, "bloodJetDying", 666, 685, -6, -58, 0.25},
    {"anim_17", kKiller, "bloodJetDying", 736, 755, -2, -56, 0.25},
    // Kill 18: the heated cage smokes through the night.
    {"anim_18", "tortureTable", "Symbol348_1025", 668, 793, 0, -80, 1.5, true},
    // Kill 19: the stake goes in, its jet beside it, and each blow after.
    {"anim_19", kKiller, "Symbol278_576", 235, 291, 7, -47, 1, true},
    {"anim_19", kKiller, "bloodJetMc_4shortcopy_704", 235, 296, 19, -39, 0.8},  // beside it
    {"anim_19", kKiller, "Symbol278copy_926", 381, 409, 7, -47, 1, true},
    // Kill 20: the bomb's clock ticks on the wall through the first day, its lamp blinking;
    // dead from then on, its lamp blinks faster and faster once more in the last days, and
    // goes out. He strains at the chain.
    {"anim_20", "Symbol325_993", "Symbol362_998", 1, 147, 0, -24},
    {"anim_20", "anim_20_deadClock", "Symbol362copy_1007", 707, 893, 0, -24, 1, true},
    {"anim_20", {}, "Symbol20_474", 686, 736, 1100, 500},
    // The finale (the first blows' blood is the fighters' own): the katana gleams on the floor as
    // Patrick goes to it, blood at the blows, the beat-up in a cloud of dust, the case opened,
    // blood off his strike.
    {"anim_21", "patrick_katana", "Symbol99_460", 242, 313, 55, -2, 0.6},
    {"anim_21", kKiller, "killer_finale_hit", 943, 951, 12, -98},  // Lisa's scissors in his back
    {"anim_21", kKiller, "Symbol337_1023", 974, 1016, 0, -110, 1, true},
    {"anim_21", kKiller, "killer_finale_hit", 1047, 1055, -6, -92},  // Patrick's part 8 blow
    {"anim_21", kKiller, "Symbol343_1028", 1078, 1135, 0, -110, 1, true},
    {"anim_21", kKiller, "brawlClouds", 1140, 1168, -35, -85, 1.7},
    {"anim_21", {}, "Symbol328_278", 1460, 1500, 0, 0, 1, true},
    {"anim_21", kKiller, "BloodType_6_part2__204", 1538, 1556, -8, -95},  // Patrick's strike
    {"anim_21", kKiller, "BloodSpark_10_464", 1538, 1546, -8, -95},       // a flash as it meets him
};

// Where a placed child stands on a frame of its span, between its keys.
kit::At standing(const rt::Placement& p, int frame) {
  const rt::Keyframe* before = &p.keys.front();
  for (const rt::Keyframe& k : p.keys) {
    const int at = k.frame == 0 ? p.from : k.frame;
    if (at > frame) {
      const int from = before->frame == 0 ? p.from : before->frame;
      const double t = at > from ? double(frame - from) / (at - from) : 0;
      return kit::At(before->x + (k.x - before->x) * t, before->y + (k.y - before->y) * t);
    }
    before = &k;
  }
  return kit::At(before->x, before->y);
}

// What the effect belongs to where it begins (spans ending at 0 end on the scene's last frame).
const rt::Placement* holderOf(const Effect& e, const std::vector<rt::Placement>& children) {
  for (const rt::Placement& p : children)
    if ((p.name == e.on || p.className == e.on) && p.from <= e.from &&
        (p.to == 0 || e.from <= p.to) && !p.keys.empty())
      return &p;
  return nullptr;
}

// The effect's place in level units: off what it belongs to.
kit::At placeOf(const Effect& e, const std::vector<rt::Placement>& children) {
  const rt::Placement* p = e.on.empty() ? nullptr : holderOf(e, children);
  if (!p) return kit::At(e.dx, e.dy);
  const kit::At at = standing(*p, e.from);
  return kit::At(at.x + e.dx, at.y + e.dy);
}

// Many effects place themselves at random about their holder's origin: each stands in a
// holder of its own, placed where the effect belongs.
std::string spotFor(rt::ClassLibrary& lib, const std::string& cls) {
  std::string spot = "spot_" + cls;
  if (!lib.find(spot))
    lib.add(kit::makeClass(spot, 1, {}, {kit::place("effect", cls, kit::At(0, 0))}));
  return spot;
}

}  // namespace

void addStageEffects(rt::ClassLibrary& lib, std::string_view scene,
                     std::vector<rt::Placement>& children) {
  for (const Effect& e : kEffects) {
    if (e.scene != scene) continue;
    const std::string cls = e.held ? pieces::heldPiece(e.cls) : std::string(e.cls);
    const kit::At at = placeOf(e, children);
    children.push_back(
        kit::place("", spotFor(lib, cls), at, kit::Frames(e.from, e.to), e.scale, e.scale));
  }
}

std::vector<std::string> effectsAstray(const rt::ClassLibrary& lib) {
  std::vector<std::string> out;
  for (const Effect& e : kEffects) {
    const rt::ClassDef* scene = lib.find(e.scene);
    if (!e.on.empty() && (!scene || !holderOf(e, scene->placements)))
      out.push_back(std::string(e.scene) + " " + std::string(e.cls) + " at " +
                    std::to_string(e.from) + ": no " + std::string(e.on));
  }
  return out;
}

}  // namespace qm::scenes
