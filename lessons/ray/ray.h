// The ray optics topics with content.
#pragma once

// Refraction: Snell's law, its experiment, the critical angle and the quiz question.
void RefractionTopic();
// The concave mirror experiment.
void ConcaveMirrorTopic();
// Chromatic aberration and the doublet lens.
void ChromaticAberrationTopic();
// Curvature of field.
void CurvatureOfFieldTopic();
