// Static that keeps moving on a still scene.
//! timeDependent
//! include tvStatic
