// The game is started and shut down here.
