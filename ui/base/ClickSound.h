#pragma once
// The click every button makes when it is released: "music/click.mp3", played
// only while the profile's sound is on.

inline constexpr const char* kClickSound = "music/click.mp3";

void playClickSound();
