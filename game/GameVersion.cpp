// Keeps the game library non-empty while subsystems are added.
namespace velmora {
const char* GameVersionString() { return "0.1"; }
}
