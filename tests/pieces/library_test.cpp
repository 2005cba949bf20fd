// Every class of the props and pieces is in the class library and draws as the object it is:
// shapes of its own or of its placed children, and no written caption.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/pieces/pieces_game.h"

namespace qm::test {
namespace {

// The classes, with the drivers that draw nothing on purpose marked.
struct Entry {
  std::string_view name;
  bool draws = true;
};

constexpr Entry kClasses[] = {
    // Debris, fire, feathers and clouds.
    {"Symbol177_734"},
    {"debrisMc2_1117"},
    {"Symbol310_645", false},
    {"featherSwing"},
    {"fireSerial2_227"},
    {"newBasementFire8_178"},
    {"fireSerial5_226"},
    {"newBasementFire14_27"},
    {"Symbol317_668"},
    {"Symbol252_758"},
    {"Symbol261_505"},
    {"Symbol262_504"},
    {"tarDropsMc_2_654"},
    {"Symbol311_671"},
    {"Symbol314_665"},
    {"fightCloud_1_817"},
    {"fightCloud_4_814"},
    {"fightCloud_7_818"},
    {"fightCloud_7copy_820"},
    // Level props.
    {"basement_latch_210"},
    {"basement_latchcopy_1009"},
    {"canPaintHited_845"},
    {"ob_beartrapcopy_197"},
    {"ob_chainsaw_321"},
    {"ob_iron_maiden_578"},
    {"ob_oven_214"},
    {"ob_toys_262"},
    {"ob_welding_gun_511"},
    // Pieces driven by root flags.
    {"Symbol148_914"},
    {"Symbol220_323"},
    {"Symbol124copy_202"},
    {"Symbol139_965"},
    {"Symbol142_985"},
    {"Symbol372_710"},
    {"Symbol371_945"},
    {"Symbol283_219"},
    {"Symbol325_993"},
    {"Symbol117copy_553"},
    // Timeline pieces.
    {"DollsMc_1_768"},
    {"DollsMc_1copy_798"},
    {"Symbol199_810", false},
    {"Symbol215_811", false},
    {"Symbol202_822"},
    {"Symbol172_730"},
    {"Symbol249_729"},
    {"Symbol251_751"},
    {"Symbol89_1103", false},
    {"Symbol291_1179", false},
    {"Symbol293_1184"},
    {"Symbol295_1180"},
    {"Symbol20_474", false},
    {"Symbol236_913", false},
    {"Symbol328_278", false},
    {"Symbol136_215"},
    {"Symbol139copy_968"},
    {"Symbol212_491"},
    {"Symbol238_554", false},
    {"Symbol277_938"},
    {"Symbol278_576"},
    {"Symbol278copy_926"},
    {"Symbol287_571"},
    {"Symbol305_639"},
    {"Symbol308_643"},
    {"Symbol320_641"},
    {"Symbol337_1023"},
    {"Symbol343_1028"},
    {"Symbol345_1095"},
    {"Symbol348_1025"},
    {"Symbol349_1086"},
    {"Symbol350_1093"},
    {"Symbol357_1087"},
    {"Symbol362_998"},
    {"Symbol362copy_1007"},
    {"Symbol99_460"},
};

// The actors a piece may hold are drawn by their own work.
bool isActor(std::string_view cls) {
  for (std::string_view p : {"killer_", "lisa_", "Lisa_", "patrick_", "whiskyMc"})
    if (cls.starts_with(p)) return true;
  return false;
}

// Shapes of a class and of the props and pieces it places, some levels down.
void collect(const rt::ClassLibrary& lib, const rt::ClassDef& d, int depth, int& drawn,
             std::vector<std::string>& captions) {
  for (const rt::Shape& s : d.art.shapes) {
    if (s.hitArea) continue;
    ++drawn;
    if (s.kind == rt::ShapeKind::Text && !s.text.empty() && d.name != "fightCloudWords")
      captions.push_back(d.name + ": " + std::string(s.text));
  }
  if (depth > 4) return;
  for (const rt::Placement& p : d.placements) {
    const rt::ClassDef* c = lib.find(p.className);
    if (c && !isActor(p.className)) collect(lib, *c, depth + 1, drawn, captions);
  }
}

TEST(PieceLibrary, EveryClassIsThereAndDrawsWithoutCaptions) {
  PiecesGame g;
  EXPECT_EQ(std::size(kClasses), 74u);
  for (const Entry& e : kClasses) {
    const rt::ClassDef* d = g.library().find(e.name);
    ASSERT_NE(d, nullptr) << e.name;
    int drawn = 0;
    std::vector<std::string> captions;
    collect(g.library(), *d, 0, drawn, captions);
    if (e.draws) {
      EXPECT_GT(drawn, 0) << e.name << " draws nothing";
    }
    for (const std::string& c : captions) ADD_FAILURE() << "a caption in " << c;
  }
}

}  // namespace
}  // namespace qm::test
