import {execFile} from 'node:child_process';
import os from 'node:os';
import {Worker} from 'node:worker_threads';

// The cores this process may use, fewer than the machine's in a container or under taskset.
let freeCores = os.availableParallelism?.() || os.cpus().length || 1;
const waiting = [];

async function onFreeCore(job) {
  if (freeCores > 0) --freeCores;
  else await new Promise((resume) => waiting.push(resume));
  try {
    return await job();
  } finally {
    if (waiting.length > 0) waiting.shift()();
    else ++freeCores;
  }
}

// Runs a program once a core is free; resolves to its {stdout, stderr}.
export function run(program, args, {input = '', env = {}} = {}) {
  return onFreeCore(() => new Promise((resolve, reject) => {
    const options = {env: {...process.env, ...env}, maxBuffer: Infinity};
    const child = execFile(program, args, options, (error, stdout, stderr) => {
      if (!error) resolve({stdout, stderr});
      else if (error.code === 'ENOENT') reject(new Error(`${program} is not installed`));
      else reject(new Error(`${program}: ${(stderr || stdout || error.message).trim()}`));
    });
    child.stdin.on('error', () => {});  // a program that stops reading is judged by its status
    child.stdin.end(input);
  }));
}

// Runs a module on a thread of its own once a core is free; resolves to the message it posts.
export function runInThread(module, workerData) {
  return onFreeCore(() => new Promise((resolve, reject) => {
    new Worker(module, {workerData}).on('message', resolve).on('error', reject);
  }));
}

// Runs `job`, naming `place` in whatever it throws.
export async function at(place, job) {
  try {
    return await job();
  } catch (error) {
    throw new Error(`${place}: ${error.message}`);
  }
}

// Like Promise.all, but waits for every job and reports all failures, a line each.
export async function allOf(jobs) {
  const results = await Promise.allSettled(jobs);
  const failures = results.filter((result) => result.status === 'rejected');
  if (failures.length > 0) throw new Error(failures.map(({reason}) => reason.message).join('\n'));
  return results.map((result) => result.value);
}
