#pragma once

// Prepares the standard streams of a command-line program: standard input gives its bytes as
// they come (Windows would turn CR LF into LF and end the input at a Ctrl+Z), and a console shows
// the UTF-8 text written to it.
void PrepareStandardStreams();
