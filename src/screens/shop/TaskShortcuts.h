#pragma once

class Main;

/// Takes the player to where a daily task of that type is done. An unknown type only redraws the home scene.
void followTask(Main& rt, int type);
