package org.skengine.lib;

// Stand-in for the engine's renderer: the surface, frame and pause/resume callbacks of the GL view
// call the native entries, as the real renderer does on its rendering thread.
public final class SkRenderer {
    private native void nativeInit(int width, int height);
    private native void nativeRender();
    private native void nativeOnPause();
    private native void nativeOnResume();

    public void onSurfaceCreated(int width, int height) { nativeInit(width, height); }
    public void onDrawFrame() { nativeRender(); }
    public void onPause() { nativeOnPause(); }
    public void onResume() { nativeOnResume(); }
}
