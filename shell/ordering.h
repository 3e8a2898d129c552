// The page about ordering the publisher's products.
#pragma once

// Draws the ordering page and waits on its QUIT box; CmdKey := space.
void OrderingPage();
