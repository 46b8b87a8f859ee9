package org.skengine.lib;

// Stand-in for the engine's GL view: its touch and key callbacks call the native entries, as the
// real view does once it has queued the event onto the rendering thread. Positions are surface
// pixels, origin at the top left.
public final class SkGLSurfaceView {
    // android.view.KeyEvent.KEYCODE_BACK
    public static final int KEYCODE_BACK = 4;

    private native void nativeTouchesBegin(int id, float x, float y);
    private native void nativeTouchesEnd(int id, float x, float y);
    private native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);
    private native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);
    private native boolean nativeKeyDown(int keyCode);

    // A pointer went down or up (ACTION_DOWN / ACTION_POINTER_DOWN, ACTION_UP / ACTION_POINTER_UP).
    public void onPointerDown(int id, float x, float y) { nativeTouchesBegin(id, x, y); }
    public void onPointerUp(int id, float x, float y) { nativeTouchesEnd(id, x, y); }
    // Every pointer of the event, one index each (ACTION_MOVE, ACTION_CANCEL).
    public void onPointersMove(int[] ids, float[] xs, float[] ys) { nativeTouchesMove(ids, xs, ys); }
    public void onPointersCancel(int[] ids, float[] xs, float[] ys) { nativeTouchesCancel(ids, xs, ys); }

    // True when the game took the key; false leaves it to the view's default handling.
    public boolean onKeyDown(int keyCode) { return nativeKeyDown(keyCode); }
}
