#pragma once
// Where the story cutscene's hand-overs land. The cutscene plays on from a wait when a piece
// inside it reaches a fixed frame of its own, so the pieces are laid out on their holders'
// timelines to reach those frames while the cutscene stands on the wait they end:
// - the piece `boxx` of `boxx` plays from frame 2 on the cutscene's frame 108 and ends the
//   waits at 223, 228, 245, 283 and 354 (its frames 208, 314, 354, 399 and 464);
// - it holds on 411 until Patrick's walk-in, placed on it from kWalkInFrom, reaches its
//   frame 137 (the piece comes to 411 some 15 ticks before, the cutscene to 354 9 ticks
//   before its 464);
// - Lisa's scared clip, placed on the holder from kScaredFrom, ends the waits at 419 and 423
//   (her frames 133 and 139; her frame 5 jumps to 24), a few ticks after the cutscene
//   stands on each; from kFreed, just after her 139, she walks out of the cell to Patrick,
//   who waits at the gate from the piece's last frame on, and the picture fades to black by
//   the skip's label.
namespace qm::scenes::story {

inline constexpr int kFrames = 511;
inline constexpr int kEnd = 500;   // the skip's label: after the last wait, before 511
inline constexpr int kFade = 470;  // the picture fades out from here to kEnd
inline constexpr int kHolderFrames = 800;
inline constexpr int kPieceFrames = 465;
inline constexpr int kPieceRest = 411;
inline constexpr int kWalkInFrom = 290;
inline constexpr int kScaredFrom = 540, kFreed = 664;
inline constexpr int kGateFrames = 320;  // open until the holder leaves
inline constexpr double kStoryFloor = 400, kGateX = 560;
// Lisa locked in the cell behind the gate (its hinge on the right post, its padlock on the
// left one, the side Patrick comes from).
// She stands mid-cell, her reach inside the bars, and shrinks back to kLisaBack.
inline constexpr double kLisaX = kGateX + 4, kCellLeft = kGateX - 48, kCellRight = kGateX + 48;
inline constexpr double kLisaBack = kLisaX - 14;
// The doorway beside the cell, where the killer steps out of the dark and reaches in at her,
// standing clear of the cell, his hands through the bars a hand short of where she stood.
inline constexpr double kDoorX = kCellRight + 52, kKillerX = kDoorX + 2, kStepBack = 18;
// The doorway's dark inside its frame: drawn over him, it fades him into the dark as a whole.
inline constexpr double kDoorHalf = 36, kDoorHigh = 172;
// Patrick creeps in from the picture's left edge and stops with his hands on the padlock.
inline constexpr double kPatrickFromX = 330, kPatrickToX = kCellLeft - 62;
// The holder's first frames: the killer locks the gate on her at its left post, and at
// kLockedUp walks off past the cell into the doorway, out of sight by kLeavesFrames.
inline constexpr int kLockedUp = 24, kLeavesFrames = 70;
// The holder's frames where the arm reaches in and Lisa shrinks back from it.
inline constexpr int kArmReaches = 330, kLisaFlinches = 352;

}  // namespace qm::scenes::story
