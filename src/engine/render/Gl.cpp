/*
 * Creates the GL objects that the renderer draws with, fills them and issues the draw calls. Each
 * object sits in a Name, so it is deleted together with its owner. Uploads, feeds and texture
 * calls work through GL's binding state: they bind first and leave their object bound. A program's
 * shaders are read, compiled and linked, with a check after each compile and after the link that
 * reports a failure against a shader file. Both draw functions add to one counter, which
 * TakeDrawCalls reads and clears.
 */
#include "engine/render/Gl.h"

#include <array>
#include <glm/gtc/type_ptr.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Run.h"

namespace Engine::Gl {
namespace {

constexpr std::string_view ShaderPreamble = "#version 300 es\nprecision highp float;\n#line 1\n";

int drawCalls = 0;

template <auto Generate, auto Delete>
Name Generated() {
    GLuint id = 0;
    Generate(1, &id);
    // Delete is a template argument, so the lambda captures nothing and converts to the plain
    // function pointer that Name stores.
    return {id, [](GLuint unwanted) { Delete(1, &unwanted); }};
}

/// Fails with the first line of the driver's complaint unless the compiling or linking went well.
void Require(GLuint object, GLenum status, decltype(&glGetShaderiv) get, decltype(&glGetShaderInfoLog) getLog,
             const std::string& file) {
    GLint succeeded = 0;
    get(object, status, &succeeded);
    if (succeeded) return;
    // Filled with zeros, so that it reads as an empty string if the driver writes nothing. A
    // longer message is cut to fit.
    std::array<char, 512> log{};
    getLog(object, log.size(), nullptr, log.data());
    const std::string_view complaint = log.data();
    // If there is no line break, find returns npos and substr keeps the whole text.
    DataFiles::OriginOf(file).Fail(complaint.substr(0, complaint.find('\n')));
}

Name Compile(GLenum stage, const std::string& file) {
    const std::string source =
        std::string(ShaderPreamble) + Run::Get<Assets>().Files().ReadBytes(file, DataFiles::OriginOf(file));
    const char* text = source.c_str();
    Name shader(glCreateShader(stage), glDeleteShader);
    // GL copies the source during this call, so the string may go when the function returns.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    Require(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, file);
    return shader;
}

std::size_t BytesOf(const Attribute& attribute) {
    return attribute.size * (attribute.type == GL_FLOAT ? sizeof(float) : 1);
}

}  // namespace

Program::Program(const std::string& vertexName, const std::string& name) : _name(glCreateProgram(), glDeleteProgram) {
    const std::string path = "shaders/" + name;
    // The compiled shader is a temporary that is deleted at the end of the statement. GL only
    // marks an attached shader for deletion, so it lives on as long as the program holds it.
    glAttachShader(_name, Compile(GL_VERTEX_SHADER, "shaders/" + vertexName + ".vert"));
    glAttachShader(_name, Compile(GL_FRAGMENT_SHADER, path + ".frag"));
    glLinkProgram(_name);
    Require(_name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, path + ".frag");
}

// The location is looked up in this program, but GL writes to the one in use, so Use must come
// first. A uniform that the linked program lacks has location -1, which GL ignores without an
// error.
void Program::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(_name, uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(_name, uniform), value);
}

void Program::Set(const char* uniform, const Vec2& value) const {
    glUniform2f(glGetUniformLocation(_name, uniform), value.x, value.y);
}

void Program::Set(const char* uniform, const Vec3& value) const {
    glUniform3f(glGetUniformLocation(_name, uniform), value.x, value.y, value.z);
}

void Program::Set(const char* uniform, const Vec4& value) const {
    glUniform4f(glGetUniformLocation(_name, uniform), value.x, value.y, value.z, value.w);
}

void Program::Set(const char* uniform, const Color& value) const {
    Set(uniform, Vec4(value.r, value.g, value.b, value.a));
}

void Program::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(_name, uniform), 1, GL_FALSE, glm::value_ptr(value));
}

Buffer::Buffer(GLenum target) : _name(Generated<glGenBuffers, glDeleteBuffers>()), _target(target) {}

void Buffer::UploadBytes(std::span<const std::byte> bytes, GLenum usage) const {
    glBindBuffer(_target, _name);
    glBufferData(_target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

void Buffer::Feed(std::initializer_list<Attribute> record, Advance advance, GLuint firstLocation,
                  std::size_t firstRecord) const {
    std::size_t stride = 0;
    for (const Attribute& attribute : record) stride += BytesOf(attribute);

    // glVertexAttribPointer records whichever buffer is bound to GL_ARRAY_BUFFER, so the bind must
    // come before the loop.
    glBindBuffer(GL_ARRAY_BUFFER, _name);
    GLuint location = firstLocation;
    // A record of 3, 3, 4 and 4 floats has a stride of 56 bytes, with its attributes at 0, 12, 24
    // and 40. A firstRecord of 2 moves each of them on by 112 bytes.
    std::size_t offset = firstRecord * stride;
    for (const Attribute& attribute : record) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.size, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(offset));
        glVertexAttribDivisor(location++, advance == Advance::PerInstance ? 1 : 0);
        offset += BytesOf(attribute);
    }
}

VertexArray::VertexArray() : _name(Generated<glGenVertexArrays, glDeleteVertexArrays>()) {}

Texture::Texture(Vec2Int size, const void* pixels, GLenum format)
    : _name(Generated<glGenTextures, glDeleteTextures>()), _size(size), _format(format) {
    const GLint storage = format == GL_RED ? GL_R8 : format == GL_RG ? GL_RG8 : GL_RGBA8;
    Bind();
    // Rows are tightly packed. With GL's default alignment of 4, a GL_RED row 5 pixels wide would
    // be read as 8 bytes. The setting is global and stays on for Update.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, storage, size.x, size.y, 0, format, GL_UNSIGNED_BYTE, pixels);
    // GL's default minifying filter needs mipmaps, and without them the texture would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _name);
}

void Texture::Update(Vec2Int corner, Vec2Int size, const void* pixels) const {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, _format, GL_UNSIGNED_BYTE, pixels);
}

Target::Target(Vec2Int size)
    : _picture(size),
      _depth(Generated<glGenRenderbuffers, glDeleteRenderbuffers>()),
      _name(Generated<glGenFramebuffers, glDeleteFramebuffers>()) {
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    // The attachments below go to the bound framebuffer. It stays bound after construction, so
    // drawing lands here until another is bound.
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture._name, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _name);
    glViewport(0, 0, _picture.Size().x, _picture.Size().y);
}

void DrawIndexed(std::size_t firstIndex, std::size_t indexCount, std::size_t instances) {
    ++drawCalls;
    // The start is a byte offset into the index buffer of the bound vertex array: index 6 is byte
    // 24.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(GLuint)),
                            static_cast<GLsizei>(instances));
}

void DrawVertices(GLenum mode, std::size_t firstVertex, std::size_t vertexCount, std::size_t instances) {
    ++drawCalls;
    glDrawArraysInstanced(mode, static_cast<GLint>(firstVertex), static_cast<GLsizei>(vertexCount),
                          static_cast<GLsizei>(instances));
}

int TakeDrawCalls() {
    return std::exchange(drawCalls, 0);
}

}  // namespace Engine::Gl
