#include "scenes/stage_effects.h"

#include <algorithm>

#include "content/art_kit.h"
#include "scenes/pieces/groups.h"

namespace qm::scenes {

namespace {

// One effect on a scene's timeline: its class, the scene frames it plays over, where (level
// units) and how large. `held` effects wait for a play, which their holder gives them.
struct Effect {
  std::string_view scene, cls;
  int from, to;
  double x, y, scale = 1;
  bool held = false;
};

constexpr Effect kEffects[] = {
    // Kill 2: each blast of the torch sets the killer alight, and he smokes between.
    {"anim_2", "fireSerial5_226", 368, 424, 635, 540, 0.7},
    {"anim_2", "fireSerial5_226", 372, 424, 630, 580, 0.6},
    {"anim_2", "newBasementFire14_27", 486, 565, 635, 555, 0.9},
    {"anim_2", "fireSerial5_226", 615, 691, 635, 545, 0.7},
    {"anim_2", "fireSerial5_226", 619, 691, 630, 585, 0.6},
    {"anim_2", "newBasementFire14_27", 752, 826, 635, 555, 0.9},
    {"anim_2", "Symbol287_571", 826, 925, 640, 520, 1.4, true},
    {"anim_2", "BloodType_6_530", 424, 925, 630, 560},
    // Kill 7: the tar splashes on him and drips, twice; the torch sets him and the feathers
    // ablaze, and burning feathers rain down.
    {"anim_7", "Symbol305_639", 522, 546, 780, 540, 1.2, true},
    {"anim_7", "tarDropsMc_2_654", 524, 590, 770, 560},
    {"anim_7", "tarDropsMc_2_654", 530, 600, 795, 540},
    {"anim_7", "tarDropsMc_2_654", 538, 610, 780, 590},
    {"anim_7", "fireSerial2_227", 725, 864, 785, 610, 0.8},
    {"anim_7", "Symbol317_668", 725, 864, 785, 580, 0.7},
    {"anim_7", "fireSerial5_226", 730, 864, 790, 540, 0.6},
    {"anim_7", "newBasementFire8_178", 730, 870, 600, 380, 0.3},
    {"anim_7", "tarDropsMc_2_654", 1129, 1200, 775, 560},
    {"anim_7", "tarDropsMc_2_654", 1135, 1210, 790, 585},
    // Kill 9: the first turn of the vice hurts.
    {"anim_9", "Symbol236_913", 60, 100, 1320, 400},
    // Kill 13: the machete's blow.
    {"anim_13", "Symbol345_1095", 430, 520, 935, 520},
    {"anim_13", "BloodSpark_10_464", 432, 502, 925, 530},
    // Kill 14: the chain bites, sparks and blood flying.
    {"anim_14", "Symbol349_1086", 680, 712, 880, 560, 1, true},
    {"anim_14", "Symbol216_867", 690, 776, 880, 560},
    {"anim_14", "bloodJetMc_1_702", 700, 776, 875, 555},
    // Kill 15: the struggle for the scissors, hidden in a cloud of dust.
    {"anim_15", "brawlClouds", 135, 194, 1270, 560},
    {"anim_15", "brawlClouds", 255, 334, 1270, 560},
    // Kill 16: sparks at each jolt; once his head has burnt (its flames are the head's own),
    // the smoke.
    {"anim_16", "Symbol252_758", 201, 260, 1615, 530},
    {"anim_16", "Symbol357_1087", 205, 236, 1630, 560, 1, true},
    {"anim_16", "Symbol252_758", 458, 520, 1610, 535},
    {"anim_16", "Symbol357_1087", 460, 491, 1600, 570, 1, true},
    {"anim_16", "Symbol308_643", 663, 700, 1610, 500, 1.5, true},
    {"anim_16", "Symbol320_641", 670, 752, 1610, 490, 1.5, true},
    // Kill 17: a spark off the first blow, blood as each limb comes off, a pool at the end.
    {"anim_17", "Symbol212_491", 256, 262, 1250, 540},
    {"anim_17", "Symbol277_938", 520, 540, 1230, 540, 1, true},
    {"anim_17", "Symbol277_938", 577, 597, 1270, 540, 1, true},
    {"anim_17", "Symbol277_938", 665, 685, 1240, 600, 1, true},
    {"anim_17", "Symbol277_938", 735, 755, 1260, 600, 1, true},
    {"anim_17", "BloodSpark_40_465", 520, 561, 1230, 545},
    {"anim_17", "BloodType_6_part2__204", 577, 597, 1270, 545},
    {"anim_17", "BloodType_4_292", 816, 855, 1250, 640},
    // Kill 18: the heated cage smokes through the night.
    {"anim_18", "Symbol348_1025", 668, 793, 1290, 520, 1.5, true},
    // Kill 19: the stake goes in, and each blow after.
    {"anim_19", "Symbol278_576", 235, 291, 520, 520, 1, true},
    {"anim_19", "bloodJetMc_4shortcopy_704", 235, 296, 520, 540},
    {"anim_19", "Symbol278copy_926", 381, 409, 520, 520, 1, true},
    // Kill 20: the bomb's clock ticks on the wall, its lamp blinking; in the last days before
    // the year goes by it counts down faster and faster, and stops.
    {"anim_20", "Symbol362_998", 1, 751, 1210, 396},
    {"anim_20", "Symbol20_474", 686, 736, 1100, 500},
    {"anim_20", "Symbol362copy_1007", 707, 893, 1210, 396, 1, true},
    // The finale (the katana's glint is Patrick's own): a spark off the first blow, blood at
    // the blows, the beat-up in a cloud of dust, the case opened.
    {"anim_21", "Symbol99_460", 934, 1013, 1260, 540},
    {"anim_21", "Symbol337_1023", 974, 1016, 1270, 540, 1, true},
    {"anim_21", "Symbol343_1028", 1078, 1135, 1270, 540, 1, true},
    {"anim_21", "brawlClouds", 1140, 1168, 1240, 560},
    {"anim_21", "Symbol328_278", 1460, 1500, 0, 0, 1, true},
};

}  // namespace

// Many effects place themselves at random about their holder's origin: each stands in a
// holder of its own, placed where the effect belongs.
std::string spotFor(rt::ClassLibrary& lib, const std::string& cls) {
  std::string spot = "spot_" + cls;
  if (!lib.find(spot))
    lib.add(kit::makeClass(spot, 1, {}, {kit::place("effect", cls, kit::At(0, 0))}));
  return spot;
}

void addStageEffects(rt::ClassLibrary& lib, std::string_view scene,
                     std::vector<rt::Placement>& children) {
  for (const Effect& e : kEffects) {
    if (e.scene != scene) continue;
    const std::string cls = e.held ? pieces::heldPiece(e.cls) : std::string(e.cls);
    children.push_back(kit::place("", spotFor(lib, cls), kit::At(e.x, e.y),
                                  kit::Frames(e.from, e.to), e.scale, e.scale));
  }
}

}  // namespace qm::scenes
