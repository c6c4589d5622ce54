#pragma once
namespace AS {

// Which spouse the player controls.
enum class Player {
    Male = 0,   // the husband
    Female = 1, // the wife
};

} // namespace AS
