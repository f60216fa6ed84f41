// Removed once the application has sources of its own.
