"""Renders the scenes under art/, cuts them into layers and writes their geometry into the stage definitions."""
