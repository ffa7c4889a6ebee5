#pragma once

#include <QImage>

#include <cstdint>
#include <functional>
#include <memory>

class QQuickWindow;
class QSGTexture;

namespace tindral {

/// A picture whose smaller copies the mipmap worker is making. It holds pixels alone: its texture is made on the main
/// thread, by `mipmappedTexture`, and an upload that no texture took leaves nothing to delete.
class MipmappedUpload;

/// Pictures drawn smaller than their own size want their smaller copies (mipmaps). Under a software OpenGL driver Qt
/// has the driver make them on the main thread, and the driver compiles code for that anew in every process and for
/// every kind of texture size: some 40 ms of the main thread for each of the three kinds that the start shows. This
/// worker makes the smaller copies in memory, on a thread of its own that makes no OpenGL call, and the window's
/// thread hands them all to the driver with the picture: no code to compile, and no OpenGL on another thread while
/// the window draws. Started on the main thread once the application exists, if Qt Quick draws with OpenGL; otherwise
/// nothing uses it.
void startMipmapWorker();

/// Stops the worker, on the main thread, before the application goes: it makes what it was given, deletes the textures
/// whose Qt textures went, and then takes no more, from any thread.
void stopMipmapWorker();

/// Whether the worker runs: only then do `uploadWithMipmaps` and `mipmappedTexture` make anything.
bool mipmapWorkerRuns();

/// Whether the worker takes this picture: premultiplied RGBA, as Qt uploads it.
bool mipmapWorkerTakes(const QImage& image);

/// Starts making the smaller copies of `image`, from any thread; nullptr if the worker does not run. The worker's queue
/// is all that the caller and the worker share, under the worker's lock; the copies are handed over by a promise,
/// whose future also lets any thread wait for them.
std::shared_ptr<MipmappedUpload> uploadWithMipmaps(QImage image);

/// Waits until the smaller copies of `upload` are made, on any thread but the worker's; at once for nullptr.
void waitForMipmaps(const std::shared_ptr<MipmappedUpload>& upload);

/// A Qt texture for `window` made of `upload` and its smaller copies, in the window's context, waiting for them if they
/// are not done; nullptr if it could not be made. Called on the main thread, where Qt's basic loop draws; the texture's
/// OpenGL object is deleted once the returned texture is gone and the frame that may still draw it is on screen.
QSGTexture* mipmappedTexture(const std::shared_ptr<MipmappedUpload>& upload, QQuickWindow& window);

/// How `mipmappedTexture` wraps a finished OpenGL texture for Qt: with Qt's own wrapper of a native texture, unless a
/// test puts another in its place to see what happens when Qt gives none that it can draw. An empty one restores Qt's.
using MipmappedTextureWrapper =
    std::function<std::unique_ptr<QSGTexture>(unsigned texture, QSize size, bool alpha, QQuickWindow& window)>;
void wrapMipmappedTexturesWith(MipmappedTextureWrapper wrapper);

/// Runs `job` on the worker's thread after the jobs given before it, from any thread; false if the worker does not run.
/// For tests that hold the worker.
bool runOnMipmapWorker(std::function<void()> job);

/// Returns once the worker has done every job given to it before, from any thread but its own; at once if it does not
/// run.
void waitForMipmapWorker();

} // namespace tindral
