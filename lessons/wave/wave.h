// The wave optics topics with content.
#pragma once

// Two-slit interference: the lesson pages and the experiment.
void TwoSlitTopic();
