// The vision topics with content.
#pragma once

// The normal eye: the lesson pages and the eye experiment.
void NormalEyesTopic();
