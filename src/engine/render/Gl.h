#pragma once

#include <GLES3/gl3.h>

#include <initializer_list>
#include <span>
#include <string>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

/// Owners of OpenGL ES objects. Each needs the window's context for as long as it lives.
namespace Engine::Gl {

/// The name of one GL object, which it frees.
class Name {
public:
    Name(GLuint id, void (*release)(GLuint)) : _id(id), _release(release) {}
    Name(Name&& other) noexcept : _id(std::exchange(other._id, 0)), _release(other._release) {}
    Name& operator=(Name&&) = delete;
    ~Name() {
        if (_id) _release(_id);
    }

    operator GLuint() const { return _id; }

private:
    GLuint _id;
    void (*_release)(GLuint);
};

/// A vertex and a fragment shader from assets/shaders, which start without a version or precision line.
class Program {
public:
    /// From "<name>.vert" and "<name>.frag". A shader that does not compile is a DataError.
    explicit Program(const std::string& name) : Program(name, name) {}
    Program(const std::string& vertexName, const std::string& name);

    void Use() const { glUseProgram(_name); }
    /// These set a uniform of the program in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, const Vec2& value) const;
    void Set(const char* uniform, const Vec3& value) const;
    void Set(const char* uniform, const Vec4& value) const;
    void Set(const char* uniform, const Color& value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    Name _name;
};

/// One input of a vertex shader: one to four floats, or bytes that read as 0 to 1.
struct Attribute {
    int size = 4;
    GLenum type = GL_FLOAT;
};

enum class Advance { PerVertex, PerInstance };

/// Vertices, instances or indices on the GPU.
class Buffer {
public:
    explicit Buffer(GLenum target = GL_ARRAY_BUFFER);

    /// Replaces the contents. An index buffer joins the vertex array that is bound.
    template <class List>
    void Upload(const List& items, GLenum usage = GL_STREAM_DRAW) const {
        UploadBytes(std::as_bytes(std::span(items)), usage);
    }
    /// Feeds the bound vertex array from tightly packed records, from `firstLocation` and `firstRecord` on.
    void Feed(std::initializer_list<Attribute> record, Advance advance = Advance::PerVertex, GLuint firstLocation = 0,
              std::size_t firstRecord = 0) const;

private:
    void UploadBytes(std::span<const std::byte> bytes, GLenum usage) const;

    Name _name;
    GLenum _target;
};

/// Remembers which buffers feed a shader.
class VertexArray {
public:
    VertexArray();

    void Bind() const { glBindVertexArray(_name); }

private:
    Name _name;
};

/// A smoothly filtered picture that does not repeat.
class Texture {
public:
    /// The format is GL_RGBA, GL_RG or GL_RED, a byte a channel. Without pixels its contents are undefined.
    explicit Texture(Vec2Int size, const void* pixels = nullptr, GLenum format = GL_RGBA);

    void Bind(int unit = 0) const;
    void Update(Vec2Int corner, Vec2Int size, const void* pixels) const;
    Vec2Int Size() const { return _size; }

private:
    friend class Target;

    Name _name;
    Vec2Int _size;
    GLenum _format;
};

/// A picture with depth to draw into, in the place of the window.
class Target {
public:
    explicit Target(Vec2Int size);

    /// Also sets the viewport to all of it.
    void Bind() const;
    const Texture& Picture() const { return _picture; }

private:
    Texture _picture;
    Name _depth;
    Name _name;
};

/// Every draw goes through one of these two, so that it is counted. Indices are 32 bits.
void DrawIndexed(std::size_t firstIndex, std::size_t indexCount, std::size_t instances = 1);
void DrawVertices(GLenum mode, std::size_t firstVertex, std::size_t vertexCount, std::size_t instances = 1);
/// The draw calls since this was last asked.
int TakeDrawCalls();

}  // namespace Engine::Gl
