#pragma once

#include <QImage>

#include <cstdint>
#include <functional>
#include <memory>

class QQuickWindow;
class QSGTexture;

namespace tindral {

/// A texture that the mipmap worker is making, with its smaller copies, from a picture. Until a Qt texture takes its
/// OpenGL texture (`mipmappedTexture`), the upload owns it: when the last reference to an upload that no texture took
/// goes, on any thread, the worker deletes its texture, after making it. Each texture is so deleted once, by one owner.
class MipmappedUpload;

/// Pictures drawn smaller than their own size want their smaller copies (mipmaps). Under a software OpenGL driver Qt
/// has them made on the main thread, and the driver compiles code for that anew in every process and for every kind of
/// texture size: some 40 ms of the main thread for each of the three kinds that the start shows. This worker makes such
/// textures, the same way and with the same driver, on a thread of its own, in an OpenGL context that shares Qt's
/// (`Qt::AA_ShareOpenGLContexts`). Started on the main thread once the application exists, if Qt Quick draws with
/// OpenGL; otherwise nothing uses it.
void startMipmapWorker();

/// Stops the worker, on the main thread, before the application goes: it makes what it was given, deletes the textures
/// whose Qt textures went, and then takes no more, from any thread.
void stopMipmapWorker();

/// Whether the worker runs: only then do `uploadWithMipmaps` and `mipmappedTexture` make anything.
bool mipmapWorkerRuns();

/// Whether the worker takes this picture: premultiplied RGBA, as Qt uploads it.
bool mipmapWorkerTakes(const QImage& image);

/// Starts making a texture with mipmaps from `image`, from any thread; nullptr if the worker does not run. The worker's
/// queue is all that the caller and the worker share, under the worker's lock; the upload's texture is handed over by
/// a promise, whose future also lets any thread wait for it.
std::shared_ptr<MipmappedUpload> uploadWithMipmaps(QImage image);

/// A Qt texture for `window` that takes the finished texture of `upload`, waiting for it if it is not done; nullptr if
/// it could not be made, and then the upload keeps its texture. Called on the main thread; the texture's OpenGL object
/// is deleted once the returned texture is gone and the frame that may still draw it is on screen.
QSGTexture* mipmappedTexture(const std::shared_ptr<MipmappedUpload>& upload, QQuickWindow& window);

/// How `mipmappedTexture` wraps a finished OpenGL texture for Qt: with Qt's own wrapper of a native texture, unless a
/// test puts another in its place to see what happens when Qt gives none that it can draw. An empty one restores Qt's.
using MipmappedTextureWrapper =
    std::function<std::unique_ptr<QSGTexture>(unsigned texture, QSize size, bool alpha, QQuickWindow& window)>;
void wrapMipmappedTexturesWith(MipmappedTextureWrapper wrapper);

/// Returns once the worker has done every job given to it before, from any thread but its own; at once if it does not
/// run.
void waitForMipmapWorker();

} // namespace tindral
