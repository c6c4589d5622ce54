// Keeps the game library non-empty while a subsystem folder has no sources of its own.
namespace AS {
int GameLibraryAnchor() { return 0; }
} // namespace AS
