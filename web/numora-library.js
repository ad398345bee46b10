// Functions the C++ of the browser build calls that need more than one EM_JS line.
addToLibrary({});
